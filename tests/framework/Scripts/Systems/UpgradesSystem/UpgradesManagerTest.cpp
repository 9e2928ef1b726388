/*
 * Checks buying upgrades with game currency, both through the manager and through the button that
 * presents an upgrade. Each test writes its upgrade as a JSON asset before the launch, because the
 * manager reads its assets when the managers start. The system is off by default and has to be
 * switched on by its settings asset. Levels count from 0 inside and from 1 on the button, and the
 * price and the value shown both follow from the level.
 */
#include "framework/Scripts/Systems/UpgradesSystem/UpgradesManager.h"

#include "content/Kit/Kit.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/UpgradesSystem/UpgradeButton.h"
#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::UpgradesSystem {
namespace {

using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

// Builds an asset whose numbers the tests rely on. The price at a level is 100 + 50 * level, and
// the value is 1000 * 2^level. A maxLevel of 0 means no limit.
std::string UpgradeAsset(const std::string& key, int maxLevel, bool locked) {
    return R"({"upgradeSaveKey": ")" + key + R"(", "upgradeName": "Speed", "maxLevel": )" + std::to_string(maxLevel) +
           R"(, "values": [{"valueName": "Speed", "valuePrefix": "x", "valueSuffix": "/s",
                "valueProgression": {"kind": "Geometric", "baseValue": 1000, "ratio": 2}}],
           "priceProgression": {"kind": "Arithmetic", "baseValue": 100, "difference": 50},
           "pricePrefix": "", "priceSuffix": " coins", "isLockedFromTheStart": )" +
           (locked ? "true" : "false") + "}";
}

// Must be called before the launch that should find the system on.
void EnableUpgrades(Phone& phone) {
    phone.ReplaceResource("Upgrades System/Settings.json", R"({"isSystemEnabled": true})");
}

TEST(UpgradesManager, IsOffUnlessItsSettingsSwitchItOn) {
    Phone phone;
    // The asset is present and valid, so it is the missing switch alone that keeps the upgrade
    // from being found.
    phone.ReplaceResource("Upgrades System/Upgrades/Speed.json", UpgradeAsset("speed", 5, false));
    phone.LaunchManagers([](App&) {
        EXPECT_FALSE(UpgradesManager::IsInitialized());
        EXPECT_EQ(UpgradesManager::GetUpgrade("speed"), nullptr);
    });
}

TEST(UpgradesManager, AnUpgradeIsBoughtForCoinsUpToTheLevelBeforeItsLimit) {
    Phone phone;
    EnableUpgrades(phone);
    phone.ReplaceResource("Upgrades System/Upgrades/Speed.json", UpgradeAsset("speed", 5, false));
    phone.LaunchEngine([](App& app) {
        app.StartManagers();
        // More than the 700 coins that the four possible purchases cost together, so the limit is
        // reached before the money runs out.
        GameCurrencyManager::SetCurrencyAmount(1000);
        UpgradeButton& button = Scenes::Root().AddChild("Speed Button").Add<UpgradeButton>("speed");
        EXPECT_EQ(button.NameText(), "Speed");
        // The upgrade is at level 0, which the button shows as 1.
        EXPECT_EQ(button.LevelText(), "1");
        EXPECT_EQ(button.PriceText(), "100 coins");
        ASSERT_EQ(button.Values().size(), 1);
        // 1000 is shortened to 1.0K and set between the prefix x and the suffix /s.
        EXPECT_EQ(button.Values()[0].ValueString, "x1.0K/s");
        // The progress text of a geometric progression is its ratio.
        EXPECT_EQ(button.Values()[0].progressString, "2");

        // Prices 100, 150, 200 and 250 take the upgrade to level 4, its last with a limit of 5.
        for (int purchase = 0; purchase < 6; ++purchase)
            button.Buy();
        const Upgrade& speed = *button.TheUpgrade();
        EXPECT_EQ(speed.Level(), 4);
        EXPECT_TRUE(speed.IsMaxed());
        EXPECT_FALSE(button.IsPurchasable());
        // 1000 - (100 + 150 + 200 + 250) = 300. The price at level 4 would be 300 as well, so it
        // is the limit and not a lack of coins that ends the buying.
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 300);
        // At level 4 the value is 1000 * 2^4 = 16000.
        EXPECT_EQ(button.Values()[0].ValueString, "x16.0K/s");
    });
    phone.LaunchManagers([](App&) { EXPECT_EQ(UpgradesManager::GetUpgrade("speed")->Level(), 4); });
}

TEST(UpgradesManager, ItsButtonShowsTheUpgradeAndATapBuysTheNextLevel) {
    Phone phone;
    TurnAdsOff(phone);
    EnableUpgrades(phone);
    phone.ReplaceResource("Upgrades System/Upgrades/Speed.json", UpgradeAsset("speed", 5, false));
    phone.LaunchEngine([](App& app) {
        app.StartManagers();
        GameCurrencyManager::SetCurrencyAmount(1000);
        SceneObject& screen = Scenes::Root().AddChild("Screen");
        screen.Add<Canvas>();
        // The question marks are placeholders that the upgrade button has to overwrite, so a text
        // that is never set would be noticed.
        SceneObject& buy = Zorvek::Content::kit::Button(screen, "Buy Speed", {.text = "?"});
        Label& price = buy.Find("Label")->Require<Label>();
        SceneObject& level = Zorvek::Content::kit::Button(screen, "Speed Level", {.text = "?", .at = {0, 400}});
        screen.AddChild("Speed Upgrade")
            .Add<UpgradeButton>("speed", UpgradeButton::View{.button = buy.Require<Button>(),
                                                             .levelText = level.Find("Label")->Require<Label>(),
                                                             .priceText = price});
        // The price is on the label as soon as the component is added, before a frame has run.
        EXPECT_EQ(price.Text(), "100 coins");
        app.Step();
        // One tap takes the level from 0 to 1, costs 100, and refreshes both labels: the next
        // price is 100 + 50 = 150 and the level reads 2.
        app.Tap("Buy Speed");
        EXPECT_EQ(UpgradesManager::GetUpgrade("speed")->Level(), 1);
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 900);
        EXPECT_EQ(price.Text(), "150 coins");
        EXPECT_EQ(level.Find("Label")->Require<Label>().Text(), "2");
    });
}

TEST(UpgradesManager, ALockedOrTooDearUpgradeCannotBeBought) {
    Phone phone;
    EnableUpgrades(phone);
    phone.ReplaceResource("Upgrades System/Upgrades/Speed.json", UpgradeAsset("speed", 0, true));
    phone.LaunchManagers([](App&) {
        Upgrade& speed = *UpgradesManager::GetUpgrade("speed");
        EXPECT_TRUE(speed.IsLocked());
        // 1000 coins are ten times the first price, so the lock alone refuses the purchase.
        EXPECT_FALSE(speed.IsPurchasable(1000));
        speed.SetLocked(false);
        // The first price is 100: 99 falls short, and the exact amount is enough.
        EXPECT_FALSE(speed.IsPurchasable(99));
        EXPECT_TRUE(speed.IsPurchasable(100));
        // Without a limit it is never maxed.
        for (int level = 0; level < 20; ++level)
            speed.IncrementUpgrade();
        EXPECT_EQ(speed.Level(), 20);
        EXPECT_FALSE(speed.IsMaxed());
    });
    // SetLocked stores the unlocked state, and it wins over the asset, which still says locked
    // from the start.
    phone.LaunchManagers([](App&) { EXPECT_FALSE(UpgradesManager::GetUpgrade("speed")->IsLocked()); });
}

TEST(UpgradesManager, TwoUpgradesWithOneKeyStopTheSystem) {
    Phone phone;
    EnableUpgrades(phone);
    phone.ReplaceResource("Upgrades System/Upgrades/Speed.json", UpgradeAsset("speed", 5, false));
    // The file name differs but the save key is the same. Two upgrades with one key would share
    // one saved level.
    phone.ReplaceResource("Upgrades System/Upgrades/Speed Again.json", UpgradeAsset("speed", 3, false));
    phone.LaunchEngine([](App& app) {
        // Has to be announced before the managers start, as the error is logged during the start.
        // That is why this test launches the engine alone and starts the managers by hand.
        app.ExpectError("There are duplicate upgrade keys, Upgrades System not initialized");
        app.StartManagers();
        EXPECT_EQ(app.TimesLogged("There are duplicate upgrade keys, Upgrades System not initialized"), 1);
        EXPECT_FALSE(UpgradesManager::IsInitialized());
        EXPECT_TRUE(UpgradesManager::Upgrades().empty());
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::UpgradesSystem
