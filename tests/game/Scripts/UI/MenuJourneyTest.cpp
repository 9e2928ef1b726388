// Whole journeys through the game by taps and drags: a first launch to the menu, a won level, and the menu's banking
// of it, and the settings drop-down with the name popup.
#include "engine/core/Random.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "tests/game/Scripts/UI/MenuJourney.h"

namespace Zorvek::Tests {
namespace {

using testing::ElementsAre;

int FlyingCoins() {
    int coins = 0;
    for (const auto& child : Scenes::Root().Find("Menu Canvas")->Children())
        coins += child->Name() == "Flying Coin" && !child->IsDoomed() ? 1 : 0;
    return coins;
}

float BonusBarCutOff(const App& app) {
    return app.Find("Bonus Bar/Fill")->Require<SoftMask>().CutOff;
}

struct AdRecord {
    std::string name, type, placement;
    bool operator==(const AdRecord&) const = default;
};

std::vector<AdRecord> AdRecords(const App& app) {
    std::vector<AdRecord> records;
    for (const RecordedAnalytics::Report& report : app.analytics.reports) {
        if (!report.name.starts_with("video_ads"))
            continue;
        AdRecord& record = records.emplace_back(AdRecord{.name = report.name});
        for (const auto& [key, value] : report.parameters) {
            if (key == "ad_type")
                record.type = TextOf(value);
            if (key == "placement")
                record.placement = TextOf(value);
        }
    }
    return records;
}

TEST(MenuJourney, AWonLevelIsBankedInTheMenuCoinsFlyTheBonusBarMovesAndTheNextIslandOpens) {
    Phone phone;
    AdsWithoutWaits(phone);
    phone.Launch([](App& app) {
        app.ads.showSeconds = 0.5f;
        AcceptConsentAndReachTheMenu(app);
        EXPECT_EQ(BalanceShown(app), "0");
        EXPECT_EQ(BonusBarCutOff(app), 1);
        ASSERT_EQ(GameDataManager::LastOpenLocationIndex, 0);
        EXPECT_TRUE(MenuManager().LocationsPreviews().at(1)->LockController().IsActive());

        // The same level every run: its rivals and fruit follow the seed.
        Random::Seed(4);
        app.Tap("Play Button");
        ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == GameSceneIndex; }, 3));
        ConfirmTheTutorial(app);
        PlayUntilTheClockEnds(app, 35);
        ASSERT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
        const LocationProgress result = *EndScreenManager().CurrentLocationProgress();
        ASSERT_GT(result.CoinsCount, 0);
        int fruit = 0;
        for (const int count : result.FoodsCount)
            fruit += count;
        const BonusLevelSettings& bonus = GameDataManager::BonusLevelSettings;
        // Enough of the first island's fruit, doubled, to open the second, and too little to fill the bonus bar.
        ASSERT_GE(result.FoodsCount.at(0) * 2, 50);
        ASSERT_GE(result.FoodsCount.at(1) * 2, 40);
        ASSERT_LT(fruit * 2, bonus.NeedAmountFruits());

        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Level Complete/Bonus"); }, 5));
        // Once the screen's buttons have popped in.
        app.Run(1);
        app.Tap("Level Complete/Bonus");
        ASSERT_TRUE(app.RunUntil([] { return EndScreenManager().BonusWasReceived(); }, 5));
        app.Run(1);
        app.Tap("Level Complete/Collect");
        ASSERT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == 0; }, 5));
        const int coins = 2 * result.CoinsCount;
        const SceneObject& lock = MenuManager().LocationsPreviews().at(1)->LockController();
        const float lockScale = lock.LocalScale().x;

        // The menu's first frame shows what it had; its second banks.
        app.Step();
        EXPECT_EQ(BalanceShown(app), "0");
        EXPECT_EQ(FlyingCoins(), 0);
        app.Step();
        EXPECT_EQ(FlyingCoins(), 10);
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked()) << "while the island opens";
        EXPECT_FALSE(app.Find("Play Button")->Require<Engine::Button>().IsEnabled());
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), coins);
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 0);
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 1);
        EXPECT_NEAR(BonusBarCutOff(app), 1 - static_cast<float>(2 * fruit) / bonus.NeedAmountFruits(), 1e-5f);

        // The balance counts up over a second while the lock, after a little swell, shrinks away.
        app.Run(0.25f);
        const int midway = std::stoi(BalanceShown(app));
        EXPECT_GT(midway, 0);
        EXPECT_LT(midway, coins);
        EXPECT_LT(lock.LocalScale().x, lockScale);
        EXPECT_GT(lock.LocalScale().x, 0);
        app.Run(0.1f);
        EXPECT_NEAR(lock.LocalScale().x, 0, 1e-3f);
        app.Run(0.2f);
        EXPECT_FALSE(lock.IsActive()) << "the island has opened";
        EXPECT_TRUE(MenuManager().LocationsPreviews().at(1)->FoodsShown());
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_LT(std::stoi(BalanceShown(app)), coins);
        app.Run(0.6f);
        EXPECT_EQ(FlyingCoins(), 0) << "each coin goes once it has arrived";
        EXPECT_EQ(BalanceShown(app), fmt::format("{}", coins));
        EXPECT_TRUE(app.CanTap("Play Button"));
        EXPECT_EQ(GameDataManager::CurrentLocationIndex, 0) << "the camera stays on the island it shows";

        EXPECT_THAT(ReportNames(app), ElementsAre("level_start", "tutorial", "tutorial", "level_finish",
                                                  "video_ads_available", "video_ads_started", "video_ads_watch",
                                                  "video_ads_available", "video_ads_started", "video_ads_watch"));
        EXPECT_EQ(app.analytics.reports.at(1).parameters.at(0).second, AnalyticsValue("01_movement"));
        const auto finish = LevelFinishes(app).at(0);
        EXPECT_EQ(finish.at("result"), "win");
        EXPECT_EQ(finish.at("continue"), "0");
        const std::vector<AdRecord> ads = AdRecords(app);
        ASSERT_EQ(ads.size(), 6u);
        for (std::size_t index = 0; index < 3; ++index) {
            EXPECT_EQ(ads[index], (AdRecord{ads[index].name, "rewarded", "2x_bonus"}));
            EXPECT_EQ(ads[index + 3], (AdRecord{ads[index + 3].name, "interstitial", "level_complete_collect_button"}));
        }
    });

    // After a restart everything banked is there, and nothing is banked twice.
    phone.Launch([](App& app) {
        app.ads.showSeconds = 0.5f;
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Play Button"); }, 15)) << "no consent asked again";
        EXPECT_GT(GameCurrencyManager::CurrencyAmount(), 0);
        EXPECT_EQ(BalanceShown(app), fmt::format("{}", GameCurrencyManager::CurrencyAmount()));
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 0);
        EXPECT_EQ(FlyingCoins(), 0);
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 1);
        EXPECT_FALSE(MenuManager().LocationsPreviews().at(1)->LockController().IsActive());
        EXPECT_TRUE(MenuManager().LocationsPreviews().at(1)->FoodsShown());
        const BonusLevelSettings& bonus = GameDataManager::BonusLevelSettings;
        EXPECT_GT(bonus.LastAmountFruits, 0);
        EXPECT_NEAR(BonusBarCutOff(app), 1 - static_cast<float>(bonus.LastAmountFruits) / bonus.NeedAmountFruits(),
                    1e-5f);
        EXPECT_TRUE(app.analytics.reports.empty()) << "the menu itself reports nothing";
    });
}

} // namespace
} // namespace Zorvek::Tests
