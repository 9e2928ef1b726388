/*
 * Follows one player through three launches of the same phone, from two played levels to the
 * second island, and checks that the managers agree on the saved progress. PlayAndBank runs a
 * level's result through the leaderboard and then through GameDataManager, while phone.now is
 * moved between launches to let time pass with the game closed. Later launches depend on what
 * earlier ones saved, so the blocks cannot be reordered.
 */
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

namespace Zorvek::Tests {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// One level as the end screen and the menu bank it: credited to the leaderboard, saved, then paid in the menu.
bool PlayAndBank(const LocationProgress& result) {
    LeaderBoardManager::UpdateLeaderBoardData(result);
    LeaderBoardManager::UpdateEnemyData();
    GameDataManager::IncrementStartsCount();
    GameDataManager::SaveLocationProgress(result);
    GameDataManager::UpdateProgress();
    // True means this level opened the next island. The first level's 31 apples and 22 bananas are
    // not enough; with the second the tally reaches 51 and 40, and the island opens.
    return GameDataManager::CheckProgress();
}

TEST(ProgressStory, TwoLevelsOpenTheSecondIslandAndABoostRunsOutWhileTheGameIsClosed) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        app.Run(1);
        EXPECT_FALSE(PlayAndBank(Result({{FoodType::Apple, 31}, {FoodType::Banana, 22}}, 12, 40)));
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 40);
        // CheckBoost answers true when no boost is running, so a new one may be activated.
        ASSERT_TRUE(GameDataManager::CheckBoost());
        GameDataManager::ActivateBoost(BoostOf(BoostType::GhostPower));
        app.Run(2);
    });

    phone.now += 20min;
    phone.LaunchManagers([](App&) {
        // The boost's time ran out while the game was closed: the launch restores it, the first check lets it go.
        ASSERT_EQ(GameDataManager::CurrentBoost, &BoostOf(BoostType::GhostPower));
        EXPECT_TRUE(GameDataManager::CheckBoost());
        EXPECT_EQ(GameDataManager::CurrentBoost, nullptr);

        EXPECT_EQ(GameDataManager::GetCurrentFruitCount(FoodType::Apple), 31);
        EXPECT_EQ(LeaderBoardManager::PlayerTotalFruitsCount, 53);
        EXPECT_TRUE(PlayAndBank(Result({{FoodType::Apple, 20}, {FoodType::Banana, 18}}, 10, 25)));
        // Opening an island does not select it here; the test picks it and saves the choice for
        // the third launch.
        GameDataManager::CurrentLocationIndex = GameDataManager::LastOpenLocationIndex;
        SaveManager::Save(SaveKeys::CurrentLocationIndex, GameDataManager::CurrentLocationIndex);
    });

    phone.now += 1h;
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 1);
        EXPECT_EQ(GameDataManager::CurrentLocationIndex, 1);
        // Apple is listed twice because the fruits of both open islands are joined without
        // removing repeats.
        EXPECT_THAT(GameDataManager::AvailableFruits, ElementsAre(FoodType::Apple, FoodType::Banana, FoodType::Apple,
                                                                  FoodType::Orange, FoodType::Strawberry));
        EXPECT_THAT(GameDataManager::SnakeInventory.FoodsTypes, IsEmpty());
        // Opening the island used up the tally, so the next one starts from nothing.
        EXPECT_THAT(GameDataManager::ProgressInventory.FoodsTypes, IsEmpty());
        // The second level scored 10, so the better 12 stays.
        EXPECT_EQ(GameDataManager::SnakeScores[0], 12);
        EXPECT_EQ(GameDataManager::ProgressScores[0], 12);
        EXPECT_EQ(GameDataManager::StartsCount, 2);
        EXPECT_EQ(GameDataManager::CurrentBoost, nullptr);
        // The fallback is GhostPower, so this passes only if None was really saved when the boost
        // ended.
        EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentBoostType, BoostType::GhostPower), BoostType::None);
        // 53 from the first level plus 20 and 18 from the second; the bonus level's count below
        // follows the same 91.
        EXPECT_EQ(LeaderBoardManager::PlayerTotalFruitsCount, 91);
        EXPECT_EQ(LeaderBoardManager::PlayerPosition, 672);
        EXPECT_EQ(GameDataManager::BonusLevelSettings.CurrentAmountFruits, 91);
    });
}

} // namespace
} // namespace Zorvek::Tests
