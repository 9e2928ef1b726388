/*
 * Checks the order in which launch functions run and how object names are made from type names. A
 * test describes a launch table as manager names with their dependencies, and the helpers turn
 * each row into a function that records its manager's name. Running the table through the core
 * then leaves the actual order in a shared list, which is compared with the expected one.
 * Conflicts between dependencies are checked through the errors that the fixture collects.
 */
#include "framework/Scripts/Systems/BrantelCore.h"

#include "tests/engine/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Brantel::Scripts::Systems {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The launch functions that ran, by the name of their manager.
std::vector<std::string_view> ran;
// Row names of the table built last. The launch functions are plain functions and cannot capture a
// name, so they look it up here by row number.
std::vector<std::string_view> names;

// Each row number gives a separate function with its own address, which is what lets a table of
// plain function pointers tell its rows apart.
template <int Row>
void Launch() {
    ran.push_back(names[Row]);
}

template <int... Rows>
LaunchTable TableOf(std::vector<std::pair<std::string_view, std::vector<std::string_view>>> rows,
                    std::integer_sequence<int, Rows...>) {
    // Building a table replaces the names that earlier tables rely on, so a table has to be run
    // before the next one is built.
    names.clear();
    for (const auto& row : rows)
        names.push_back(row.first);
    // Expands to one entry per row number, in order. Rows is fixed at compile time while the
    // vector has its size at run time, so a Count above the number of rows would read past the end
    // and a lower one would drop rows.
    return {InvokeOnAppLaunch{
        .manager = rows[Rows].first, .function = &Launch<Rows>, .Dependencies = rows[Rows].second}...};
}

// Builds a launch table whose functions record their manager's name, in the order given.
template <int Count>
LaunchTable Table(std::vector<std::pair<std::string_view, std::vector<std::string_view>>> rows) {
    return TableOf(std::move(rows), std::make_integer_sequence<int, Count>{});
}

// The record is global and would carry over between tests. GoogleTest constructs a new fixture for
// each test, so clearing it in the constructor is enough.
class LaunchOrder : public Engine::Testing::CoreTest {
protected:
    LaunchOrder() { ran.clear(); }
};

TEST_F(LaunchOrder, TheGamesManagersRunInTheirDependencyOrder) {
    const LaunchTable table = Table<23>({
        {"EventManager", {"GameDataManager"}},
        {"GameDataManager", {}},
        {"LeaderBoardManager", {"GameDataManager"}},
        {"GameNotificationsManager", {"LocalNotificationsManager", "OfflineManager"}},
        {"ChallengeManager", {}},
        {"VibrationManager", {"PubSubManager"}},
        {"UpgradesManager", {}},
        {"SocialManager", {"ScoreManager"}},
        {"ScoreManager", {"PubSubManager"}},
        {"RankingManager", {"PubSubManager"}},
        {"PubSubManager", {}},
        {"PoolingManager", {}},
        {"OfflineManager", {"PubSubManager"}},
        {"InputManager", {}},
        {"FadeGameManager", {"PubSubManager"}},
        {"GameCurrencyManager", {"PubSubManager", "OfflineManager"}},
        {"CreativeManager", {"InputManager"}},
        {"AudioManager", {"PubSubManager"}},
        {"AnalyticsManager", {}},
        {"AppMetricaManager", {"AnalyticsManager"}},
        {"AppsFlyerManager", {"PubSubManager"}},
        {"FacebookManager", {}},
        {"AdvertisingManager", {"PubSubManager", "AppsFlyerManager", "FacebookManager"}},
    });
    BrantelCore::InitializeManagers(table);
    // The whole order is fixed here, not just that dependencies come first. A late dependency
    // trades places with the manager waiting for it: GameNotificationsManager in place 4 gives way
    // to OfflineManager from 13, which gives way to PubSubManager from 11. The three end in places
    // 13, 11 and 4, and the managers between them stay where they were.
    EXPECT_THAT(ran, ElementsAre("GameDataManager", "EventManager", "LeaderBoardManager", "PubSubManager",
                                 "ChallengeManager", "VibrationManager", "UpgradesManager", "ScoreManager",
                                 "SocialManager", "RankingManager", "OfflineManager", "PoolingManager",
                                 "GameNotificationsManager", "InputManager", "FadeGameManager", "GameCurrencyManager",
                                 "CreativeManager", "AudioManager", "AnalyticsManager", "AppMetricaManager",
                                 "AppsFlyerManager", "FacebookManager", "AdvertisingManager"));
}

TEST_F(LaunchOrder, NoneOrOneFunctionRunsAsItStands) {
    BrantelCore::InitializeManagers({});
    EXPECT_THAT(ran, IsEmpty());
    // With a single row there is nothing to put in order, so an unknown dependency does not keep
    // it from running.
    BrantelCore::InitializeManagers(Table<1>({{"Alone", {"Missing"}}}));
    EXPECT_THAT(ran, ElementsAre("Alone"));
}

TEST_F(LaunchOrder, ADependencyWithoutALaunchFunctionMovesNothing) {
    // "Nobody" has no row and is passed over. "Third" already stands after "First", so a
    // dependency that is met moves nothing either.
    BrantelCore::InitializeManagers(Table<3>({{"First", {"Nobody"}}, {"Second", {}}, {"Third", {"First"}}}));
    EXPECT_THAT(ran, ElementsAre("First", "Second", "Third"));
}

TEST_F(LaunchOrder, AReciprocalPairIsLoggedLowerFirstAndKeepsItsOrder) {
    expectedErrors = 1;
    // No order can satisfy both rows, so the table's own order stands. The pair is reported once,
    // although both rows name each other.
    BrantelCore::InitializeManagers(Table<3>({{"Early", {"Late"}}, {"Between", {}}, {"Late", {"Early"}}}));
    EXPECT_THAT(ran, ElementsAre("Early", "Between", "Late"));
    EXPECT_THAT(errors, ElementsAre("Reciprocal Interdependence between Early and Late"));
}

TEST_F(LaunchOrder, ALongerCycleIsLoggedAndTheOrderingEnds) {
    expectedErrors = 1;
    // The result C, B, A meets two of the three dependencies, A on B and B on C. The one left
    // over, C on A, is the pair named in the error. All four functions still run.
    BrantelCore::InitializeManagers(Table<4>({{"A", {"B"}}, {"B", {"C"}}, {"C", {"A"}}, {"D", {}}}));
    EXPECT_THAT(ran, ElementsAre("C", "B", "A", "D"));
    EXPECT_THAT(errors, ElementsAre("Reciprocal Interdependence between C and A"));
}

// Records itself before throwing, so the list shows that it was reached.
void Fails() {
    ran.push_back("Failing");
    throw std::runtime_error("no settings");
}

TEST_F(LaunchOrder, AFunctionThatThrowsEndsTheSequence) {
    LaunchTable table = Table<2>({{"Before", {}}, {"After", {"Failing"}}});
    // Inserted by hand because Table makes only functions that record and return. It stands
    // between the two rows, so "After" already has its dependency ahead of it and nothing is
    // reordered.
    table.insert(table.begin() + 1, InvokeOnAppLaunch{.manager = "Failing", .function = &Fails, .Dependencies = {}});
    // The exception passes through to the caller, and the functions behind the failing one are not
    // run.
    EXPECT_THROW(BrantelCore::InitializeManagers(table), std::runtime_error);
    EXPECT_THAT(ran, ElementsAre("Before", "Failing"));
}

TEST(CompanionName, SpacesGoBeforeCapitalsThatFollowAWordCharacter) {
    // Digits and underscores count as word characters, so "Snake2D" is split before the D but not
    // before the 2. The first capital has nothing in front of it and gets no space, while a run of
    // capitals is split at every letter.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"AudioManagerBehaviour", "Audio Manager Behaviour"},
        {"PubSubManagerBehaviour", "Pub Sub Manager Behaviour"},
        {"Behaviour", "Behaviour"},
        {"Snake2D", "Snake2 D"},
        {"my_Thing", "my_ Thing"},
        {"ABC", "A B C"},
    };
    for (const auto& [type, name] : cases)
        EXPECT_EQ(BrantelCore::ObjectNameFor(type), name) << type;
}

} // namespace
} // namespace Brantel::Scripts::Systems
