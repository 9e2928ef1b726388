/*
 * Builds the game's launch table, lets the core put it in order in place, and matches the
 * managers' names one by one against the expected run.
 */
#include "app/Startup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Zorvek::Startup {
namespace {

using Brantel::Scripts::Systems::BrantelCore;
using Brantel::Scripts::Systems::LaunchTable;

// The game's own launch table comes out in the run order its managers need.
TEST(LaunchTable, TheGamesManagersRunInTheirOrder) {
    LaunchTable table = LaunchFunctions();
    BrantelCore::Order(table);
    // Views hold no characters of their own, so the table has to stay alive and unchanged until
    // the match below is done.
    std::vector<std::string_view> names;
    for (const auto& row : table)
        names.push_back(row.manager);
    // Order and length both count here: a manager added, dropped or moved in the table needs the
    // same change in this list.
    EXPECT_THAT(names, ::testing::ElementsAre("GameDataManager", "EventManager", "LeaderBoardManager", "PubSubManager",
                                              "ChallengeManager", "VibrationManager", "UpgradesManager", "ScoreManager",
                                              "SocialManager", "RankingManager", "OfflineManager", "PoolingManager",
                                              "GameNotificationsManager", "InputManager", "FadeGameManager",
                                              "GameCurrencyManager", "CreativeManager", "AudioManager",
                                              "AnalyticsManager", "AppMetricaManager", "AppsFlyerManager",
                                              "FacebookManager", "AdvertisingManager"));
}

} // namespace
} // namespace Zorvek::Startup
