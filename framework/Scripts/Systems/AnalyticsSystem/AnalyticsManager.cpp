/*
 * Loads the analytics settings and turns a record into text for the log. SendEvent calls
 * DebugEvent after routing, and DebugEvent logs what DebugText builds. Until Initialize has run,
 * the settings keep their default and SendEvent logs nothing.
 */
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"

#include "framework/Scripts/Utilities/BrantelResourcesPaths.h"
#include "framework/Scripts/Utilities/SettingsAsset.h"

namespace Brantel::Scripts::Systems::AnalyticsSystem {

void AnalyticsManager::Initialize() {
    settings = LoadSettingsAsset<AnalyticsSettings>(BrantelResourcesPaths::AnalyticsSystemSettings);
}

// Interfaces are tested on the object's runtime type, while SendEvent routes by the type named at
// the call, so a record sent through a base reference can list more providers than it reached.
std::string AnalyticsManager::DebugText(const IAnalyticsEvent& data) {
    std::string text = "Analytics Event Name: " + data.GetEventName() + "\nType(s):";
    // Each provider interface by its name without the leading I and the trailing Event.
    const std::pair<bool, const char*> carried[] = {
        {dynamic_cast<const IAppMetricaEvent*>(&data) != nullptr, "AppMetrica"},
        {dynamic_cast<const IAppsFlyerEvent*>(&data) != nullptr, "AppsFlyer"},
        {dynamic_cast<const IFirebaseEvent*>(&data) != nullptr, "Firebase"},
        {dynamic_cast<const ITenjinEvent*>(&data) != nullptr, "Tenjin"},
    };
    for (const auto& [isCarried, name] : carried) {
        if (isCarried)
            text += fmt::format(" {},", name);
    }
    // Drops the comma after the last name: a record for two providers reads "Type(s): AppMetrica,
    // Firebase".
    text.pop_back();
    text += "\nParameters:\n";
    for (const auto& [key, value] : data.GetEventParameters())
        text += fmt::format("[{}]: {}\n", key, TextOf(value));
    return text;
}

void AnalyticsManager::DebugEvent(const IAnalyticsEvent& data) {
    Log::Info("{}", DebugText(data));
}

} // namespace Brantel::Scripts::Systems::AnalyticsSystem
