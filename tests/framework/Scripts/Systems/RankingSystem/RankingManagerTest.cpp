/*
 * Checks how rank points turn into a rank, and what of it survives a restart. Launches on the same
 * Phone share its saved data, so one launch prepares what the next one reads. The tests either put
 * in a small ladder of three ranks, take the ranks away, or look at the ranks that ship with the
 * game.
 */
#include "framework/Scripts/Systems/RankingSystem/RankingManager.h"

#include "engine/resources/Resources.h"
#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::RankingSystem {
namespace {

using ::testing::ElementsAre;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

// Clears the shipped ranks first, so that the ladder is exactly Egg from 0, Worm from 10 and Viper
// from 50 points, with indices 0 to 2.
void UseThreeRanks(Phone& phone) {
    phone.RemoveResource("Ranking System");
    phone.ReplaceResource("Ranking System/1.json", R"({"rankName": "Egg", "rankSprite": "", "targetPoints": 0})");
    phone.ReplaceResource("Ranking System/2.json", R"({"rankName": "Worm", "rankSprite": "", "targetPoints": 10})");
    phone.ReplaceResource("Ranking System/3.json", R"({"rankName": "Viper", "rankSprite": "", "targetPoints": 50})");
}

TEST(RankingManager, PointsClimbEveryRankTheyReachAndARestartKeepsBoth) {
    Phone phone;
    UseThreeRanks(phone);
    phone.LaunchManagers([](App&) {
        // Static, so the listener can write to it without a capture and it lives on after this
        // function returns.
        static std::vector<std::string> risen;
        EXPECT_EQ(RankingManager::CurrentRank()->rankName, "Egg");
        RankingManager::OnRankUp.Add([](const RankSettings& rank) { risen.push_back(rank.rankName); });
        // One point short of Worm, so no rank is announced.
        RankingManager::AddRankPoints(9);
        EXPECT_TRUE(risen.empty());
        // 9 + 100 = 109 passes both 10 and 50 in one step. Each rank reached is announced, in
        // rising order, not just the final one.
        RankingManager::AddRankPoints(100);
        EXPECT_THAT(risen, ElementsAre("Worm", "Viper"));
    });
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(RankingManager::CurrentRankIndex(), 2);
        EXPECT_EQ(RankingManager::CurrentRankPoints(), 109);
    });
}

TEST(RankingManager, TheShippedRanksClimbInOrderAndEachHasItsPicture) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        const auto& ranks = RankingManager::Ranks();
        ASSERT_FALSE(ranks.empty());
        for (std::size_t index = 0; index < ranks.size(); ++index) {
            EXPECT_TRUE(Resources::Exists(ranks[index].rankSprite.path, ".svg")) << ranks[index].rankName;
            // The first rank has none below it to compare with. Equal targets fail too, as the
            // comparison is strict.
            if (index > 0) {
                EXPECT_GT(ranks[index].targetPoints, ranks[index - 1].targetPoints) << ranks[index].rankName;
            }
        }
    });
}

TEST(RankingManager, ASavedRankBeyondTheLadderStandsOnItsTopRank) {
    Phone phone;
    UseThreeRanks(phone);
    // Writes the index behind the manager's back; it takes effect when the next launch loads it.
    // Index 7 then becomes 2, the last of three, and -3 becomes 0.
    phone.LaunchManagers([](App&) { SaveManager::Save(BrantelSaveKeys::CurrentRankIndex, 7); });
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(RankingManager::CurrentRankIndex(), 2);
        EXPECT_EQ(RankingManager::CurrentRank()->rankName, "Viper");
        SaveManager::Save(BrantelSaveKeys::CurrentRankIndex, -3);
    });
    phone.LaunchManagers([](App&) { EXPECT_EQ(RankingManager::CurrentRankIndex(), 0); });
}

TEST(RankingManager, WithoutRanksItSaysSoAndStillCountsPoints) {
    Phone phone;
    phone.RemoveResource("Ranking System");
    phone.LaunchManagers([](App& app) {
        EXPECT_EQ(app.TimesLogged("no rank assets"), 1);
        EXPECT_EQ(RankingManager::CurrentRank(), nullptr);
        // Points are counted without a ladder, but there is no rank to climb to: the index stays 0
        // and the current rank stays null, which callers must check.
        RankingManager::AddRankPoints(5);
        EXPECT_EQ(RankingManager::CurrentRankPoints(), 5);
        EXPECT_EQ(RankingManager::CurrentRankIndex(), 0);
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::RankingSystem
