/*
 * Launches the game's managers on a simulated phone and checks how the leaderboard ranks the
 * player against five rivals. Tests act on the static state of LeaderBoardManager inside a launch
 * callback; a second launch on the same Phone reads back what the first one saved. Crediting a
 * level takes three calls in order: UpdateLeaderBoardData adds the fruit to the player's total,
 * UpdateEnemyData grows and saves the rivals, and UpdatePlayerPosition sorts them highest first
 * again and recomputes the place.
 */
#include "game/Scripts/Game/Data/LeaderBoardManager.h"

#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

namespace Zorvek::Tests {
namespace {

using testing::ElementsAre;

// Copies the counts in the board's present order, so a result compares places, not named rivals.
// The order is lowest first right after UpdateEnemyData and highest first after
// UpdatePlayerPosition.
std::vector<int> FruitsCounts() {
    std::vector<int> counts;
    for (const EnemyDataForLeaderBoard& rival : LeaderBoardManager::EnemyDataForLeaderBoards)
        counts.push_back(rival.FruitsCount);
    return counts;
}

TEST(LeaderBoard, AFirstLaunchMeetsFiveRivalsFromTheNamesListAtPlace679) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        EXPECT_THAT(FruitsCounts(), ElementsAre(12139, 11989, 10886, 9865, 9823));
        EXPECT_EQ(LeaderBoardManager::PlayerTotalFruitsCount, 0);
        EXPECT_EQ(LeaderBoardManager::PlayerPosition, 679);
        EXPECT_FALSE(LeaderBoardManager::IsMoveUpPosition());
        // The five names were dealt in turn, and the deal goes on after them.
        const std::vector<std::string>& names = GameDataManager::names.NamesForSnake();
        const auto first = std::ranges::find(names, LeaderBoardManager::EnemyDataForLeaderBoards[0].Name);
        // The dereference of this iterator below needs a name that was found, so the test stops
        // here otherwise.
        ASSERT_NE(first, names.end());
        // The modulo wraps the deal: if the first rival has the last name in the list, the second
        // has the one at index 0.
        for (std::size_t rival = 1; rival < 5; ++rival) {
            EXPECT_EQ(LeaderBoardManager::EnemyDataForLeaderBoards[rival].Name,
                      names[(static_cast<std::size_t>(first - names.begin()) + rival) % names.size()]);
        }
        EXPECT_TRUE(SaveManager::Exists(SaveKeys::EnemyDataForLeaderBoards));
    });
}

TEST(LeaderBoard, ThePlaceFallsByTheFormulaUntilTheTopAndThenAmongTheRivals) {
    struct Case {
        int total;
        int place;
    };
    // A total equal to a rival's ranks behind it.
    const std::vector<Case> cases = {{0, 679},  {1, 678},  {15, 677}, {4911, 342}, {9822, 6}, {9823, 6},
                                     {9824, 5}, {9865, 5}, {9866, 4}, {12139, 2},  {12140, 1}};
    Phone phone;
    phone.LaunchManagers([&cases](App&) {
        for (const Case& check : cases) {
            // The cheat adds a difference, so each row states a total instead: going from 15 to
            // 4911 adds 4896.
            LeaderBoardManager::AddFruitsCheat(check.total - LeaderBoardManager::PlayerTotalFruitsCount);
            EXPECT_EQ(LeaderBoardManager::PlayerPosition, check.place) << check.total;
        }
        EXPECT_TRUE(LeaderBoardManager::IsMoveUpPosition());
        // The total drops from 12140 to 10140 while the lowest rival rises from 9823 to 14823. The
        // player is now behind all five, yet the place is 6 and does not go back to the hundreds
        // that the formula gave 4911 against 9823.
        LeaderBoardManager::AddFruitsCheat(-2000);
        for (EnemyDataForLeaderBoard& rival : LeaderBoardManager::EnemyDataForLeaderBoards)
            rival.FruitsCount += 5000;
        // The rivals were edited directly, so the place has to be recomputed by hand.
        LeaderBoardManager::UpdatePlayerPosition();
        EXPECT_EQ(LeaderBoardManager::PlayerPosition, 6);
    });
}

TEST(LeaderBoard, RivalsWithEqualFruitKeepTheirOrder) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        // The list is saved out of order on purpose; the next launch has to sort it while leaving
        // the three rivals with 500 as First, Second, Third.
        SaveManager::Save(SaveKeys::EnemyDataForLeaderBoards,
                          std::vector<EnemyDataForLeaderBoard>{
                              {"Low", 10}, {"First", 500}, {"Second", 500}, {"Third", 500}, {"Top", 900}});
    });
    phone.LaunchManagers([](App&) {
        std::vector<std::string> order;
        for (const EnemyDataForLeaderBoard& rival : LeaderBoardManager::EnemyDataForLeaderBoards)
            order.push_back(rival.Name);
        EXPECT_THAT(order, ElementsAre("Top", "First", "Second", "Third", "Low"));
    });
}

TEST(LeaderBoard, APlayerWithProgressButNoBoardStartsFromTheTargetsOfTheOpenIslandsAndTheTally) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        // Removing both keys leaves a store with island progress but no leaderboard, which makes
        // the next launch rebuild the total.
        SaveManager::Delete(SaveKeys::PlayerTotalFruitsCount);
        SaveManager::Delete(SaveKeys::EnemyDataForLeaderBoards);
        SaveManager::Save(SaveKeys::LastOpenLocationIndex, 2);
        SaveManager::Save(SaveKeys::ProgressInventory, Inventory{{FoodType::Pineapple, FoodType::Cherry}, {30, 12}, 0});
    });
    phone.LaunchManagers([](App&) {
        // What the steps that opened islands 1 and 2 asked for, and the tally toward the next.
        int targets = 0;
        // Island index 2 is reached through steps 0 and 1, so their targets count as fruit already
        // collected.
        for (std::size_t step = 0; step < 2; ++step) {
            for (const FoodsSettingsForLocation& food :
                 GameDataManager::UnlockSettings.UnlockSettings().at(step).FoodsSettingsForOpenLocation())
                targets += food.FoodCount();
        }
        ASSERT_GT(targets, 0);
        EXPECT_EQ(LeaderBoardManager::PlayerTotalFruitsCount, targets + 30 + 12);
        // Old and new totals match, so the rebuilt fruit does not look like a fresh gain.
        EXPECT_EQ(LeaderBoardManager::OldPlayerTotalFruitsCount, targets + 42);
        EXPECT_EQ(SaveManager::Load(SaveKeys::PlayerTotalFruitsCount, -1), targets + 42);
    });
}

TEST(LeaderBoard, RivalsGrowByAFifthToAHalfOfEachGainAndAreRenamedAfterFiveToSevenCredits) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Phone phone;
        phone.seed = seed;
        phone.LaunchManagers([](App&) {
            const std::vector<int> before = FruitsCounts();
            LeaderBoardManager::UpdateLeaderBoardData(Result({{FoodType::Apple, 600}, {FoodType::Banana, 400}}));
            EXPECT_EQ(LeaderBoardManager::PlayerTotalFruitsCount, 1000);
            EXPECT_EQ(LeaderBoardManager::OldPlayerTotalFruitsCount, 0);
            const std::string firstName = LeaderBoardManager::EnemyDataForLeaderBoards[0].Name;
            LeaderBoardManager::UpdateEnemyData();
            // Saved lowest first, then sorted again for the panel.
            const std::vector<int> ascending = FruitsCounts();
            EXPECT_TRUE(std::ranges::is_sorted(ascending));
            LeaderBoardManager::UpdatePlayerPosition();
            const std::vector<int> after = FruitsCounts();
            // Places are compared, not names. This holds even if rivals overtake one another: when
            // each count grows by 200 to 500, so does the highest, the second highest and so on.
            for (std::size_t rival = 0; rival < 5; ++rival) {
                EXPECT_GE(after[rival] - before[rival], 200);
                EXPECT_LE(after[rival] - before[rival], 500);
            }

            // The level of 1000 fruits above was the first credit. The limit of 10 ends the loop
            // if no renaming comes.
            int credits = 1;
            std::string name = LeaderBoardManager::EnemyDataForLeaderBoards[0].Name;
            while (name == firstName && credits < 10) {
                // A level without fruit moves no rival but still counts toward renaming.
                LeaderBoardManager::UpdateLeaderBoardData(Result({}));
                EXPECT_EQ(LeaderBoardManager::OldPlayerTotalFruitsCount, LeaderBoardManager::PlayerTotalFruitsCount);
                LeaderBoardManager::UpdateEnemyData();
                LeaderBoardManager::UpdatePlayerPosition();
                EXPECT_EQ(FruitsCounts(), after);
                ++credits;
                name = LeaderBoardManager::EnemyDataForLeaderBoards[0].Name;
            }
            EXPECT_GE(credits, 5);
            EXPECT_LE(credits, 7);
            EXPECT_EQ(LeaderBoardManager::GameCounter, 0);
        });
    }
}

} // namespace
} // namespace Zorvek::Tests
