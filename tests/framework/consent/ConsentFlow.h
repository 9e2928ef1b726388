// Takes a launch through the consent dialogs as a viewer would: accepts the GDPR window when it shows, lets the
// consent platform's layer be answered, and waits until the ad service has its first ads.
#pragma once

#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/consent/GdprWindow.h"
#include "tests/support/App.h"

namespace Zorvek::Tests {

inline UCM::GdprWindow* GdprWindowOf(const App& app) {
    SceneObject* object = app.Find(UCM::GdprWindow::ObjectName);
    return object ? object->Get<UCM::GdprWindow>() : nullptr;
}

// Accepts the window once it shows; gives whether it did.
[[nodiscard]] inline bool AcceptGdprWindow(App& app, float maxRealSeconds = 5) {
    if (!app.RunUntil([&app] { return GdprWindowOf(app) != nullptr; }, maxRealSeconds))
        return false;
    GdprWindowOf(app)->Accept();
    app.Step();
    return true;
}

// Through the dialogs, and on until both kinds of ad have loaded.
inline void PassConsentAndLoadAds(App& app) {
    using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
    const bool isDecided = app.RunUntil(
        [&app] { return GdprWindowOf(app) != nullptr || AdvertisingManager::HasUserPassedConsentDialogs(); });
    ASSERT_TRUE(isDecided);
    if (GdprWindowOf(app))
        GdprWindowOf(app)->Accept();
    ASSERT_TRUE(app.RunUntil(
        [] { return AdvertisingManager::IsRewardedAdAvailable() && AdvertisingManager::IsInterstitialAdAvailable(); }));
}

} // namespace Zorvek::Tests
