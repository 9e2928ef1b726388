/*
 * Follows what a level yields from its result to the menu and across restarts.
 * SaveLocationProgress adds the fruit to the tally in SnakeInventory, sets the waiting coins and
 * keeps the best score. UpdateProgress then pays the coins out and brings ProgressInventory and
 * ProgressScores, the side the menu shows, up to date. CheckProgress compares the tally with the
 * targets of the next island and opens it when they are met. A further launch on the same Phone
 * shows what was really saved.
 */
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/ProgressCredits.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

namespace Zorvek::Tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Banking, FruitIsTalliedAtOnceAndShownInTheMenuOnlyAfterThePayOut) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        std::vector<std::string> credits;
        // Notes the waiting coins at the moment of the event, so the order of crediting and
        // storing can be read from the text.
        ProgressCredits::FruitsBanked.Add([&credits](const LocationProgress& result) {
            credits.push_back(
                fmt::format("fruit {} coins {}", result.FoodTypes.size(), GameDataManager::SnakeInventory.CoinsCount));
        });
        ProgressCredits::CoinsBanked.Add([&credits](int coins) { credits.push_back(fmt::format("coins {}", coins)); });

        // The score is 14 and the coins are 30. "fruit 2" below counts the entries of the result,
        // not the 12 pieces.
        GameDataManager::SaveLocationProgress(Result({{FoodType::Banana, 7}, {FoodType::Apple, 5}}, 14, 30));
        // The fruit is credited before the level's coins replace the waiting ones.
        EXPECT_THAT(credits, ElementsAre("fruit 2 coins 0", "coins 30"));
        EXPECT_THAT(GameDataManager::SnakeInventory.FoodsTypes, ElementsAre(FoodType::Banana, FoodType::Apple));
        EXPECT_THAT(GameDataManager::SnakeInventory.FoodsCount, ElementsAre(7, 5));
        EXPECT_THAT(GameDataManager::ProgressInventory.FoodsTypes, ElementsAre(FoodType::Banana, FoodType::Apple));
        // The kinds are listed already, with counts of 0, so both lists keep the same length and
        // order until the pay-out fills in the numbers.
        EXPECT_THAT(GameDataManager::ProgressInventory.FoodsCount, ElementsAre(0, 0));

        // A second level before the menu: the fruit adds up, the coins are replaced.
        GameDataManager::SaveLocationProgress(Result({{FoodType::Apple, 2}, {FoodType::Apple, 1}}, 9, 11));
        // Both Apple entries are added: 5 + 2 + 1 = 8.
        EXPECT_THAT(GameDataManager::SnakeInventory.FoodsCount, ElementsAre(7, 8));
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 11);
        EXPECT_EQ(GameDataManager::GetCurrentFruitCount(FoodType::Apple), 0);
        // The second level scored 9, which does not beat 14.
        EXPECT_EQ(GameDataManager::SnakeScores[0], 14);
        EXPECT_EQ(GameDataManager::ProgressScores[0], 0);

        GameDataManager::UpdateProgress();
        // Only the 11 waiting coins are paid, not 30 + 11 = 41.
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 11);
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 0);
        EXPECT_EQ(GameDataManager::GetCurrentFruitCount(FoodType::Apple), 8);
        // A fruit that was never banked counts as 0.
        EXPECT_EQ(GameDataManager::GetCurrentFruitCount(FoodType::Cherry), 0);
        EXPECT_EQ(GameDataManager::ProgressScores[0], 14);
    });
    phone.LaunchManagers([](App&) {
        EXPECT_THAT(GameDataManager::ProgressInventory.FoodsCount, ElementsAre(7, 8));
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 0);
        EXPECT_EQ(GameDataManager::ProgressScores[0], 14);
    });
}

TEST(Banking, ANewBestOnAnIslandWithARareSkinRaisesTheSkinsProgress) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        // The rare skin tied to this island is the Parrot, whose progress is checked below.
        GameDataManager::CurrentLocationIndex = 2;
        GameDataManager::SaveLocationProgress(Result({{FoodType::Cherry, 3}}, 21));
        GameDataManager::SaveLocationProgress(Result({{FoodType::Cherry, 3}}, 21));
        // Neither the repeated 21 nor the lower 17 is a new best, so the skin's progress stays at
        // 21 and does not grow to 42 or 59.
        GameDataManager::SaveLocationProgress(Result({{FoodType::Cherry, 3}}, 17));
        EXPECT_EQ(GameDataManager::SnakeScores[2], 21);
        EXPECT_EQ(SkinOf(SkinType::Parrot).UnlockProgress, 21);
    });
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(GameDataManager::SnakeScores[2], 21);
        EXPECT_EQ(SkinOf(SkinType::Parrot).UnlockProgress, 21);
    });
}

TEST(Banking, TheNextIslandOpensWhenEveryTargetIsMetExactly) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        int taskChecks = 0;
        ProgressCredits::ProgressChecked.Add([&taskChecks] { ++taskChecks; });
        // The first step asks for 50 apples and 40 bananas.
        GameDataManager::SaveLocationProgress(Result({{FoodType::Apple, 60}}));
        EXPECT_FALSE(GameDataManager::CheckProgress());
        // The 60 apples are enough, but 39 bananas are one short of 40. The next result brings
        // exactly 40, which has to count as met.
        GameDataManager::SaveLocationProgress(Result({{FoodType::Banana, 39}}));
        EXPECT_FALSE(GameDataManager::CheckProgress());
        GameDataManager::SaveLocationProgress(Result({{FoodType::Banana, 1}}));
        // Only reports. The island is opened by CheckProgress on the next line, and the event
        // count of 3 matches the three CheckProgress calls so far.
        EXPECT_TRUE(GameDataManager::CheckIfLocationComplete());
        EXPECT_TRUE(GameDataManager::CheckProgress());
        EXPECT_EQ(taskChecks, 3);
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 1);
        // Island 1 shares the apple with island 0, and it comes again.
        EXPECT_THAT(GameDataManager::AvailableFruits, ElementsAre(FoodType::Apple, FoodType::Banana, FoodType::Apple,
                                                                  FoodType::Orange, FoodType::Strawberry));
        // Opening an island empties both sides of the tally, so the 10 apples beyond the target
        // are not carried over.
        EXPECT_THAT(GameDataManager::SnakeInventory.FoodsTypes, IsEmpty());
        EXPECT_THAT(GameDataManager::ProgressInventory.FoodsTypes, IsEmpty());
        // The tally toward the next step starts from nothing.
        EXPECT_FALSE(GameDataManager::CheckProgress());
    });
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 1);
        EXPECT_EQ(GameDataManager::AvailableFruits.size(), 5u);
        EXPECT_THAT(GameDataManager::SnakeInventory.FoodsTypes, IsEmpty());
    });
}

TEST(Banking, TheLastIslandNeverOpensAnotherAndAnIslandBeyondTheStepsOpensFreely) {
    Phone phone;
    // Leaves a single step, and that one has no targets.
    phone.ReplaceResource("Unlock New Location Settings.json",
                          R"({"unlockSettings": [{"foodsSettingsForOpenLocation": []}]})");
    phone.LaunchManagers([](App&) {
        // A step without targets is met at once.
        EXPECT_TRUE(GameDataManager::CheckProgress());
        // Island 1 has no step of its own now, so this second check opens island 2.
        EXPECT_TRUE(GameDataManager::CheckProgress());
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 2);

        const int last = static_cast<int>(GameDataManager::Locations.size()) - 1;
        GameDataManager::LastOpenLocationIndex = last;
        GameDataManager::SaveLocationProgress(Result({{FoodType::Sushi, 500}}));
        EXPECT_FALSE(GameDataManager::CheckProgress());
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, last);
        // The check that opened nothing has left the tally as it was.
        EXPECT_THAT(GameDataManager::SnakeInventory.FoodsCount, ElementsAre(500));
        // Opening by hand stops at the last island as well.
        GameDataManager::UnlockLocation();
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, last);
    });
}

TEST(Banking, UnlockingAnIslandByHandSavesNothing) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        GameDataManager::UnlockLocation();
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 1);
        // The new index is held in memory only, unlike an opening through CheckProgress, which is
        // still there after a restart.
        EXPECT_FALSE(SaveManager::Exists(SaveKeys::LastOpenLocationIndex));
    });
}

TEST(BonusLevel, BankedFruitFillsTheCounterToItsTargetAndTheBonusResultOnlyPaysCoins) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        BonusLevelSettings& bonus = GameDataManager::BonusLevelSettings;
        const int need = bonus.NeedAmountFruits();
        // The fruit adds up to need - 10 + 25 = need + 15, and the counter is held to need.
        GameDataManager::SaveLocationProgress(Result({{FoodType::Apple, need - 10}, {FoodType::Banana, 25}}, 5, 9));
        EXPECT_EQ(bonus.CurrentAmountFruits, need);
        EXPECT_TRUE(bonus.Available);
        EXPECT_EQ(bonus.NeedAmountFruits() - bonus.CurrentAmountFruits, 0);
        // The last amount stays behind the current one until UpdateLastAmountFruits copies it
        // over.
        EXPECT_EQ(bonus.LastAmountFruits, 0);
        bonus.UpdateLastAmountFruits();
        EXPECT_EQ(bonus.LastAmountFruits, need);
    });
    phone.LaunchManagers([](App&) {
        BonusLevelSettings& bonus = GameDataManager::BonusLevelSettings;
        EXPECT_TRUE(bonus.Available);
        EXPECT_FALSE(bonus.Active);
        EXPECT_EQ(bonus.LastAmountFruits, bonus.NeedAmountFruits());
        // The key is the name of the settings followed directly by the name of the field.
        EXPECT_TRUE(SaveManager::Exists("Bonus Level SettingscurrentAmountFruits"));

        int fruitCredits = 0;
        ProgressCredits::FruitsBanked.Add([&fruitCredits](const LocationProgress&) { ++fruitCredits; });
        // Taken as a copy, so it keeps the counts from before the bonus result.
        const Inventory tallyBefore = GameDataManager::SnakeInventory;
        // Marks the next result as the bonus level's, so it has to come before the save.
        bonus.Activate();
        GameDataManager::SaveLocationProgress(Result({}, 0, 140));
        EXPECT_EQ(fruitCredits, 0);
        // The 140 coins take the place of the 9 still waiting from the first launch.
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 140);
        EXPECT_EQ(GameDataManager::SnakeInventory.FoodsCount, tallyBefore.FoodsCount);
        EXPECT_EQ(GameDataManager::SnakeScores[0], 5);
        // Banking the result uses the bonus level up: it is neither active nor available, and the
        // counter starts again from 0.
        EXPECT_FALSE(bonus.Active);
        EXPECT_FALSE(bonus.Available);
        EXPECT_EQ(bonus.CurrentAmountFruits, 0);
    });
    phone.LaunchManagers([](App&) {
        EXPECT_FALSE(GameDataManager::BonusLevelSettings.Available);
        EXPECT_EQ(GameDataManager::SnakeInventory.CoinsCount, 140);
    });
}

} // namespace
} // namespace Zorvek::Tests
