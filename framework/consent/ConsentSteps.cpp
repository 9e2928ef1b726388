/*
 * The steps of the consent flow, each a routine that works on a shared UserConsentContext.
 * InitStep starts the consent platform and returns without waiting for it; its callbacks later
 * leave a ready status or an error in the context. CmpStep polls for that outcome and asks the
 * player if the status calls for it. GdprStep shows the module's own dialog when no answer is
 * stored, and SettingsCmpStep opens the platform's layer outside the start flow.
 */
#include "framework/consent/ConsentSteps.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/storage/Table.h"
#include "framework/consent/UserConsentManager.h"

#include <memory>
#include <optional>

namespace UCM {

using namespace Engine;

namespace {

// Flags are written as the rest of the consent log writes them.
const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

constexpr int PlatformTimeoutMilliseconds = 10000;

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

using Manager = UserConsentManager;

// Listens to the platform's ConsentMediated signal and writes to the log; it changes no consent.
void LogMediation(const std::vector<MediatedConsent>& applied) {
    Manager::Log("Consent Mediation: here we go!");
    for (const MediatedConsent& consent : applied)
        Manager::Log("Applied to: {} with id {}. Mediated: {}", consent.name, consent.templateId,
                     TrueOrFalse(consent.isMediated));
    Manager::Log("Consent Mediation: thats all!");
}

// Shows the platform's first layer, waits for the answer and keeps it.
Routine AskWithConsentLayer(UserConsentContext& context) {
    // Shared with the callback, which may run after this function has given up control. The
    // optional stays empty until the answer comes, and that is what the wait below tests.
    auto response = std::make_shared<std::optional<ConsentResponse>>();
    ConsentPlatform::Current().ShowFirstLayer([response](const ConsentResponse& answer) { *response = answer; });
    Manager::Log("Waiting for CMP consent.");
    // Named, not a temporary of the co_await: the compiler destroys such a temporary's captures twice.
    const Until answered([response] { return response->has_value(); });
    co_await answered;
    Manager::Log("Waiting for CMP consent is done.");
    const std::vector<ServiceConsent>& consents = (*response)->consents;
    Manager::Log("CMP consents received {}", consents.size());
    // Appended, so consents from an earlier showing stay in the list in front of the new ones.
    context.CmpConsents.insert(context.CmpConsents.end(), consents.begin(), consents.end());
    // Written after the answer, so a layer that was shown but not answered leaves no mark.
    Storage::Preferences().Set(Keys::Cmp, 1);
}

} // namespace

Routine InitStep::DoStep(const UserConsentSettings& settings, UserConsentLocalization&, UserConsentContext& context) {
    // Without an ID nothing is configured or started, and neither a status nor an error reaches
    // the context.
    if (settings.usercentricsId.empty()) {
        Manager::LogError("Usercentrics settings ID is not available in User consent settings!");
        co_return;
    }
    Storage::Preferences().Set(Keys::Version, context.version.Dotted());
    Manager::Log("Save current version of UCM: {}!", context.version.Dotted());

    ConsentPlatform& platform = ConsentPlatform::Current();
    platform.Configure({.rulesetId = settings.usercentricsId,
                        .initTimeoutMilliseconds = PlatformTimeoutMilliseconds,
                        .requestTimeoutMilliseconds = PlatformTimeoutMilliseconds,
                        .debugMode = IsDebugBuild,
                        .consentMediation = true,
                        .disableSystemBackButton = true});
    // Added before Initialize, so that mediation during the start is logged too.
    platform.ConsentMediated.Add(&LogMediation);
    co_await NextFrame();

    // The callbacks can arrive after this routine has ended, so they hold a pointer to the context
    // rather than anything of the routine's own. The context has to outlive them.
    UserConsentContext* const shared = &context;
    platform.Initialize(
        [shared](const ConsentReadyStatus& status) {
            shared->UsercentricsReadyStatus = status;
            Manager::Log(
                "Usercentrics status received! Status: should collect {}; geo {}; consents {}location {} region {}",
                TrueOrFalse(status.shouldCollectConsent), TrueOrFalse(status.isBannerRequiredAtLocation),
                status.consents.size(), status.location.countryCode, status.location.regionCode);
        },
        [shared](const std::string& error) {
            Manager::LogWarning("Usercentrics initialization error: {}", error);
            // Ends the wait in CmpStep at once instead of letting it run to its timeout.
            shared->CmpInitializationError = true;
        });
}

Routine GdprStep::DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    Manager::Log("Gdpr step started");
    // The presence of the key is enough; its value is not looked at.
    if (Storage::Preferences().Has(Keys::Gdpr)) {
        Manager::Log("Found GDPR consent, skip the step.");
        co_return;
    }
    Manager::Log("No GDPR consent found, the module's own dialog starts.");
    context.isGdprShownThisTime = true;
    co_await Manager::Instance().ShowGdprWindow(false, "");
}

Routine CmpStep::DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    Manager::Log("CMP step started. Wait for Usercentrics init...");
    float waited = 0;
    if (!Device::Current().IsNetworkReachable()) {
        Manager::Log("CMP step waiting is set to 5, since there is no internet connection.");
        // Starts the clock ahead, so an offline player waits for WaitSeconds less this head start.
        // The platform still gets that remainder to come up.
        waited = OfflineHeadStartSeconds;
    }
    const ConsentPlatform& platform = ConsentPlatform::Current();
    bool hasTimedOut = false;
    // Ends when the platform is ready, when InitStep's callback reports an error, or when the time
    // is up. If the platform is ready on entry, no frame is spent here.
    while (!platform.IsInitialized() && !context.CmpInitializationError) {
        co_await NextFrame();
        waited += Time::RealDelta();
        if (waited > WaitSeconds) {
            hasTimedOut = true;
            break;
        }
    }
    if (hasTimedOut) {
        Manager::Log("CMP step skipped because of timeout. Probably poor internet connection.");
        co_return;
    }
    if (context.CmpInitializationError) {
        Manager::Log("CMP step skipped. Usercentrics initialization error!");
        co_return;
    }
    // The platform can count as initialized with no status delivered; the optional must be checked
    // before it is read below.
    if (!context.UsercentricsReadyStatus) {
        Manager::Log("CMP ready status not gained!");
        co_return;
    }
    const ConsentReadyStatus& status = *context.UsercentricsReadyStatus;
    Manager::Log("Waiting for init is complete. Should collect consent {} geo is {}",
                 TrueOrFalse(status.shouldCollectConsent), status.location.countryCode);
    if (!status.shouldCollectConsent) {
        Manager::Log("Skip CMP step! Userscentrics returned \"Should not collect consent\" User region is: {}",
                     status.location.countryCode);
        co_return;
    }
    // Set once the layer is certain to be asked for; the skips above leave it untouched.
    context.isCmpShownThisTime = true;
    co_await AskWithConsentLayer(context);
}

Routine AttStep::DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) {
    Manager::Log("ATT dialog is ignored on {}", "this platform");
    // With nothing to await, this co_return is what makes the function a coroutine.
    co_return;
}

Routine SettingsCmpStep::DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    // The step can be started again while an earlier run is suspended on the player's answer; the
    // flag keeps a second layer from opening over the first.
    if (isShowing) {
        Manager::Log("Another instance of settings is showing, or preparing to show!");
        co_return;
    }
    isShowing = true;
    Manager::Log("Show CMP not from start flow!");
    co_await AskWithConsentLayer(context);
    // Reached after the answer has been stored, and from then on the settings can be opened again.
    isShowing = false;
}

} // namespace UCM
