#include "game/Scripts/Game/Data/EventManager.h"
#include "tests/game/Scripts/Game/Data/GameData.h"
#include "tests/game/Scripts/UI/MenuJourney.h"

namespace Zorvek::Tests {
namespace {

int FlyingCoinsNow() {
    int coins = 0;
    for (const auto& child : Scenes::Root().Find("Menu Canvas")->Children())
        coins += child->Name() == "Flying Coin" && !child->IsDoomed() ? 1 : 0;
    return coins;
}

// The first menu of a launch banks what the launch before left, without a show: the coins are simply there.
TEST(MenuBanking, TheFirstMenuOfALaunchBanksTheSavedTallyWithoutFlyingCoins) {
    Phone phone;
    TurnAdsOff(phone);
    phone.LaunchManagers([](App&) { GameDataManager::SaveLocationProgress(Result({{FoodType::Apple, 12}}, 10, 37)); });
    phone.Launch([](App& app) {
        int mostFlying = 0;
        for (int frame = 0; frame < 90; ++frame) {
            app.Step();
            if (Scenes::Root().Find("Menu Canvas"))
                mostFlying = std::max(mostFlying, FlyingCoinsNow());
        }
        EXPECT_EQ(mostFlying, 0);
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 37);
        EXPECT_EQ(BalanceShown(app), "37");
        EXPECT_EQ(GameDataManager::GetCurrentFruitCount(FoodType::Apple), 12);
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 0);
    });
}

// The second island's targets met while the menu shows the first: the third island's skin is unlocked by level,
// unless a bonus level is on; either way the prompt's gate is shut again and the island in view is saved.
TEST(MenuBanking, AnOpenedIslandUnlocksItsSkinByLevelUnlessABonusLevelIsOn) {
    for (const bool bonusLevel : {false, true}) {
        SCOPED_TRACE(bonusLevel);
        Phone phone;
        TurnAdsOff(phone);
        phone.Launch([bonusLevel](App& app) {
            app.Run(1);
            GameDataManager::LastOpenLocationIndex = 1;
            const auto& targets = GameDataManager::UnlockSettings.UnlockSettings().at(1).FoodsSettingsForOpenLocation();
            std::vector<std::pair<FoodType, int>> fruit;
            for (const auto& target : targets)
                fruit.emplace_back(target.FoodType(), target.FoodCount());
            GameDataManager::SaveLocationProgress(Result(fruit, 0, 5));
            if (bonusLevel)
                GameDataManager::BonusLevelSettings.Activate();
            SkinSettings& skin = *GameDataManager::Locations.at(2).SkinSettings();
            ASSERT_FALSE(skin.LevelUnlocked);
            app.LoadScene(0);
            app.Step(2);
            EXPECT_EQ(FlyingCoinsNow(), 10);
            EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 2);
            app.Run(0.6f);
            EXPECT_EQ(skin.LevelUnlocked, !bonusLevel);
            EXPECT_FALSE(MenuManager().LocationsPreviews().at(2)->LockController().IsActive());
            EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentLocationIndex, -1), 0);
            EXPECT_FALSE(MenuManager().IsCalculatingProgress());
            app.Run(0.5f);
            // The skin's reveal leaves the rating's check to its close; without it the check came at once.
            EXPECT_EQ(app.IsVisible("Open Skin Panel"), !bonusLevel);
            EXPECT_EQ(GameDataManager::RateUsCanCheck, !bonusLevel);
            EXPECT_EQ(app.CanTap("Play Button"), bonusLevel);
        });
    }
}

// The game killed while the opened island's lock shrinks away: the next launch has the island and its skin too.
TEST(MenuBanking, AKillWhileTheOpenedIslandIsRevealedKeepsItsSkin) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.Run(1);
        GameDataManager::LastOpenLocationIndex = 1;
        std::vector<std::pair<FoodType, int>> fruit;
        for (const auto& target : GameDataManager::UnlockSettings.UnlockSettings().at(1).FoodsSettingsForOpenLocation())
            fruit.emplace_back(target.FoodType(), target.FoodCount());
        GameDataManager::SaveLocationProgress(Result(fruit, 0, 5));
        app.LoadScene(0);
        app.Step(2);
        ASSERT_EQ(GameDataManager::LastOpenLocationIndex, 2);
        app.Run(0.2f);
        ASSERT_TRUE(MenuManager().IsCalculatingProgress()) << "killed before the island was revealed";
        app.Kill();
    });
    phone.Launch([](App& app) {
        app.Run(1);
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 2);
        EXPECT_TRUE(GameDataManager::Locations.at(2).SkinSettings()->LevelUnlocked);
    });
}

// An event that ends while the menu is up shows its coin prize: coins fly and the balance counts up to the paid one.
TEST(MenuBanking, AnEventsCoinPrizeCountsUpFromTheBalanceBeforeIt) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.Run(1);
        ASSERT_NE(EventManager::CurrentEventIndex, -1);
        // A balance of four figures is shown whole, as every count-up is.
        GameCurrencyManager::SetCurrencyAmount(1000);
        app.Step();
        EXPECT_EQ(BalanceShown(app), "1000");
        EventManager::PlayerPositionEvent = 2;
        const int prize = EventManager::Events.at(static_cast<std::size_t>(EventManager::CurrentEventIndex))
                              .Rewards()
                              .at(1)
                              .MoneyCount();
        ASSERT_GT(prize, 0);
        EventManager::EventComplete();
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 1000 + prize);
        EXPECT_EQ(FlyingCoinsNow(), 10);
        // From the balance before the prize, a frame's share of the way on.
        EXPECT_GE(std::stoi(BalanceShown(app)), 1000);
        EXPECT_LT(std::stoi(BalanceShown(app)), 1000 + prize / 10);
        app.Run(0.5f);
        const int midway = std::stoi(BalanceShown(app));
        EXPECT_GT(midway, 1000);
        EXPECT_LT(midway, 1000 + prize);
        app.Run(0.6f);
        EXPECT_EQ(BalanceShown(app), fmt::format("{}", 1000 + prize));

        // A place without a prize shows nothing.
        EventManager::PlayerPositionEvent = 4;
        EventManager::EventComplete();
        app.Run(1);
        EXPECT_EQ(FlyingCoinsNow(), 0);
    });
}

} // namespace
} // namespace Zorvek::Tests
