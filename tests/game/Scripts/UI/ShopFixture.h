// The skins shop as a player reaches it: the game starts in the menu, and the menu's SKINS button opens the shop.
#pragma once

#include "game/Scripts/UI/SkinsShopManager.h"
#include "tests/support/App.h"

#include <gtest/gtest.h>

namespace Zorvek::Tests {

// Taps SKINS once the menu lets it be tapped, and lets the shop's entrance settle.
inline Scripts::UI::SkinsShopManager& OpenShop(App& app) {
    // The menu's banking of the last level holds its shop button back a moment.
    const bool isReady = app.RunUntil([&app] {
        return app.CanTap("Skins Button") && app.Find("Skins Button")->Require<Engine::Button>().IsEnabled();
    });
    EXPECT_TRUE(isReady);
    app.Tap("Skins Button");
    app.Run(0.6f);
    return app.Find("Skins Shop")->Require<Scripts::UI::SkinsShopManager>();
}

} // namespace Zorvek::Tests
