// What the tests of the menu's popups share: the menu after launch with rewarded ads ready or with the ads off, the
// menu's components, and analytics records as the services received them.
#pragma once

#include "game/Scripts/UI/UIMenuManager.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

#include <map>

namespace Zorvek::Tests {

inline UIMenuManager& Menu() {
    return Scenes::Root().Find("Menu Manager")->Require<UIMenuManager>();
}

// Found whether shown or hidden.
inline SceneObject& MenuObject(std::string_view name) {
    return *Scenes::Root().Find(name);
}

// The menu with its buttons popped in; with ads, once a rewarded ad is ready.
inline void LaunchMenu(Phone& phone, bool withAds, const Phone::Script& script) {
    if (!withAds)
        TurnAdsOff(phone);
    phone.Launch([&script, withAds](App& app) {
        if (withAds) {
            app.consent.isConsentRegion = false;
            app.ads.showSeconds = 0.5f;
            PassConsentAndLoadAds(app);
        }
        app.Run(1);
        ASSERT_TRUE(app.CanTap("Play Button"));
        script(app);
    });
}

// The records of one event name received so far, each as its values by key.
inline std::vector<std::map<std::string, std::string>> Records(const App& app, std::string_view name) {
    std::vector<std::map<std::string, std::string>> records;
    for (const RecordedAnalytics::Report& report : app.analytics.ReportsNamed(name)) {
        std::map<std::string, std::string>& values = records.emplace_back();
        for (const auto& [key, value] : report.parameters)
            values[key] = TextOf(value);
    }
    return records;
}

} // namespace Zorvek::Tests
