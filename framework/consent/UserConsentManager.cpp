/*
 * Builds the module's single instance from two assets, then runs the consent steps one after
 * another as routines on a persistent companion object. Construction loads the settings, checks
 * the steps, picks the language and makes the companion last; Start needs it. Flow hands the same
 * settings, localization and context to each step, so what one step records there is open to the
 * next. The settings-menu routines work on that same state.
 */
#include "framework/consent/UserConsentManager.h"

#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Table.h"
#include "framework/consent/GdprWindow.h"

#include <memory>

namespace UCM {

using namespace Engine;

namespace {

// The cast also matches classes derived from Step. The result is borrowed: the vector keeps
// ownership.
template <class Step>
BaseStep* FirstOf(const std::vector<std::unique_ptr<BaseStep>>& steps) {
    for (const auto& step : steps) {
        if (dynamic_cast<Step*>(step.get()))
            return step.get();
    }
    return nullptr;
}

// Language "de" with country "AT" gives "de-AT"; without a country it is just "de", with no
// trailing hyphen.
std::string LocaleCode() {
    const Locale locale = Device::Current().Locale();
    return locale.country.empty() ? locale.language : locale.language + "-" + locale.country;
}

} // namespace

UserConsentManager& UserConsentManager::Instance() {
    static std::unique_ptr<UserConsentManager> instance;
    // If the constructor throws, the pointer stays null and the next call tries again. The
    // constructor must not call Instance() itself, since that would start another construction.
    if (!instance)
        instance.reset(new UserConsentManager());
    return *instance;
}

UserConsentManager::UserConsentManager() {
    _userConsentContext.version = ManagerVersion;
    if (!Resources::Exists(UserConsentSettings::Path))
        throw ConsentError(std::string(LogPrefix) + "Can't find User Consent Settings under Resources folder!");
    _userConsentSettings = Resources::Load(UserConsentSettings::Path).As<UserConsentSettings>();
    if (Resources::Exists(UserConsentLocalization::Path)) {
        _userConsentLocalization = Resources::Load(UserConsentLocalization::Path).As<UserConsentLocalization>();
    } else {
        LogWarning("Can't find User Consent Localization under Resources folder: the GDPR window has no texts.");
    }
    _gdprUcmStep = FirstOf<GdprStep>(_userConsentSettings.steps);
    _cmpUcmStep = FirstOf<CmpStep>(_userConsentSettings.steps);
    if (!_gdprUcmStep || !_cmpUcmStep)
        throw ConsentError(std::string(LogPrefix) +
                           "Can't find GDPR or CMP step in User Consent Settings! They are necessary!");

    const UserConsentVersion& version = _userConsentContext.version;
    Log("{}.{}.{} version initialized!", version.major, version.minor, version.patch);
    Log("Usercentrics(Ruleset) ID is: {}", _userConsentSettings.usercentricsId);

    const std::string code = LocaleCode();
    Log("Android lang: {}", code);
    _userConsentLocalization.SetLanguage(code);

    companion = Scenes::PersistentRoot().AddChild("User Consent Manager").Add<UserConsentManagerBehaviour>();
}

void UserConsentManager::StartFlow(std::function<void()> onFlowFinished) {
    Start(Flow(std::move(onFlowFinished)));
}

Routine UserConsentManager::Flow(std::function<void()> onFlowFinished) {
    // Held outside the steps list, so the asset can neither leave this step out nor move it.
    co_await _userConsentSettings.initStep.DoStep(_userConsentSettings, _userConsentLocalization, _userConsentContext);
    for (const auto& step : _userConsentSettings.steps) {
        // Asked only when the step's turn comes, so the answer can depend on what earlier steps
        // put in the context.
        if (step->IsStepReadyToDo(_userConsentContext))
            co_await step->DoStep(_userConsentSettings, _userConsentLocalization, _userConsentContext);
        else
            Log("{} is skipped!", step->TypeName());
    }
    Log("UCM flow finished!");
    // The caller may pass an empty function; calling one would throw std::bad_function_call.
    if (onFlowFinished)
        onFlowFinished();
}

bool UserConsentManager::NeedShowCmpButton() const {
    const auto& status = _userConsentContext.UsercentricsReadyStatus;
    return status && !status->consents.empty() && Storage::Preferences().Has(Keys::Cmp);
}

Routine UserConsentManager::ShowCmpFromSettings() {
    co_await _userConsentSettings.settingsCmpStep.DoStep(_userConsentSettings, _userConsentLocalization,
                                                         _userConsentContext);
}

Routine UserConsentManager::ShowGdprWindow(bool fromSettings, std::string languageCode) {
    // Has to come before the window is made: the window keeps its own copy of the texts, so a
    // later change of language does not reach it.
    if (!languageCode.empty())
        _userConsentLocalization.SetLanguage(languageCode);
    SceneObject& object = companion->Object().AddChild(GdprWindow::ObjectName);
    const Ref<GdprWindow> window =
        object.Add<GdprWindow>(TextsFor(_userConsentSettings, _userConsentLocalization.Current()));
    Log("GDPR window is shown! Wait for confirmation");
    // Named, not a temporary of the co_await: the compiler destroys such a temporary's captures twice.
    const Until accepted([window] { return !window || window->IsAccepted(); });
    co_await accepted;
    // The wait also ends when the window has gone without being accepted; then nothing is stored
    // and there is no object left to destroy.
    if (!window)
        co_return;
    if (!fromSettings) {
        Storage::Preferences().Set(Keys::Gdpr, 1);
        Log("GDPR consent received!");
    }
    window->Object().Destroy();
}

RoutineHandle UserConsentManager::Start(Routine routine) {
    return companion->StartRoutine(std::move(routine));
}

} // namespace UCM
