/*
 * Checks the score, the high score and the custom score to beat, with the events they raise, over
 * three launches that share one save.
 */
#include "framework/Scripts/Systems/ScoreSystem/ScoreManager.h"

#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::ScoreSystem {
namespace {

using ::testing::ElementsAre;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

TEST(ScoreManager, BeatingTheHighScoreIsAnnouncedOnceAndKeptByTheReset) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        // On a new install 30 becomes the high score, and Reset stores it while putting the score
        // back to 0.
        ScoreManager::SetScore(30);
        ScoreManager::Reset();
    });
    phone.LaunchManagers([](App&) {
        static std::vector<std::string> heard;
        EXPECT_EQ(ScoreManager::Highscore(), 30);
        EXPECT_EQ(ScoreManager::Score(), 0);
        ScoreManager::SetCustomScore(40);
        ScoreManager::OnScoreChange.Add(
            [](int score, int delta) { heard.push_back(std::to_string(score) + " by " + std::to_string(delta)); });
        ScoreManager::OnHighscoreBeat.Add([] { heard.emplace_back("high score"); });
        ScoreManager::OnCustomScoreBeat.Add([] { heard.emplace_back("custom score"); });

        // 30 only equals the high score, so nothing is beaten. 35 beats it, 45 passes the custom
        // score of 40, and 50 announces neither again. The change is reported before the beat.
        for (const int score : {30, 35, 45, 50})
            ScoreManager::SetScore(score);

        EXPECT_THAT(heard, ElementsAre("30 by 30", "35 by 5", "high score", "45 by 10", "custom score", "50 by 5"));
        // Stores the score of 50 but not a new high score; that is left to Reset, so the next
        // launch still reads 30.
        ScoreManager::Save();
    });
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(ScoreManager::Score(), 50);
        EXPECT_EQ(ScoreManager::Highscore(), 30);
        ScoreManager::SetScore(10);
        ScoreManager::Reset();
        EXPECT_EQ(ScoreManager::Highscore(), 30);
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::ScoreSystem
