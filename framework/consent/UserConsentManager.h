// The consent module. Once at launch, before any ad is asked for, it starts the consent platform, shows its own GDPR
// window while that has never been accepted, lets the platform ask for consent where it says it must, keeps the
// answers in the stored preferences, and calls back the advertising system. It also serves the settings menu.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "framework/consent/UserConsentContext.h"
#include "framework/consent/UserConsentSettings.h"

#include <fmt/format.h>

#include <functional>

namespace UCM {

// Stored-preference keys.
namespace Keys {
// 1 once the GDPR window was accepted in the flow.
constexpr const char* Gdpr = "cons";
// 1 once the tracking-permission question was answered.
constexpr const char* Att = "consatt";
// 1 once the consent platform returned the viewer's answers.
constexpr const char* Cmp = "conscmp";
// The module's version, dotted.
constexpr const char* Version = "consver";
} // namespace Keys

// Runs the module's routines; it lives as long as the process.
class UserConsentManagerBehaviour final : public Engine::Behaviour {};

class UserConsentManager {
public:
    static constexpr UserConsentVersion ManagerVersion{5, 4, 3};
    static constexpr const char* LogPrefix = "[Tovak User Consent Manager] ";

    // Made on first use. Throws a ConsentError when the settings are missing or lack a GDPR or a CMP step, and again
    // at every later call.
    static UserConsentManager& Instance();

    // Once, at launch. `onFlowFinished` is not called when a step fails.
    void StartFlow(std::function<void()> onFlowFinished);
    // The consent platform's status is known, lists a service, and its layer was answered once on this device.
    bool NeedShowCmpButton() const;
    Engine::Routine ShowCmpFromSettings();
    // From the settings menu, accepting stores nothing. An empty code keeps the language.
    Engine::Routine ShowGdprWindow(bool fromSettings, std::string languageCode);
    // Runs a routine of the module's on its own companion.
    Engine::RoutineHandle Start(Engine::Routine routine);

    const UserConsentContext& Context() const { return _userConsentContext; }
    const UserConsentLocalization& Localization() const { return _userConsentLocalization; }

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        Engine::Log::Info("{}{}", LogPrefix, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        Engine::Log::Warning("{}{}", LogPrefix, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        Engine::Log::Error("{}{}", LogPrefix, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    UserConsentManager();
    Engine::Routine Flow(std::function<void()> onFlowFinished);

    UserConsentSettings _userConsentSettings;
    UserConsentLocalization _userConsentLocalization;
    UserConsentContext _userConsentContext;
    BaseStep* _gdprUcmStep = nullptr;
    BaseStep* _cmpUcmStep = nullptr;
    Engine::Ref<UserConsentManagerBehaviour> companion;
};

} // namespace UCM
