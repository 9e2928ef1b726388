// The menu's boosts panel and leaderboard as a player opens them: the boosts with ads ready, the boosts while one
// runs, and the leaderboard with the player outside the top five. Drawn offscreen into boosts.png,
// boosts-running.png and leaderboard.png.
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "tests/screenshots/Picture.h"

namespace Zorvek::Tests {
namespace {

// The menu with both kinds of ad loaded and the loading cover gone, then `open`, then the picture.
void DrawOverMenu(const char* file, const std::function<void(App&)>& open) {
    DrawMenuWithAds(file, [&](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Boosts Button"); }, 10));
        app.Run(1);
        open(app);
    });
}

TEST(BoardsScreenshot, TheBoostsWithAdsReady) {
    DrawOverMenu("boosts.png", [](App& app) {
        app.Tap("Boosts Button");
        app.Run(1.2f);
    });
}

TEST(BoardsScreenshot, TheBoostsWhileOneRuns) {
    DrawOverMenu("boosts-running.png", [](App& app) {
        for (Scripts::Game::Snake::BoostSettings& boost : GameDataManager::BoostSettings) {
            if (boost.BoostType() == BoostType::Immortal) {
                GameDataManager::ActivateBoost(boost);
                boost.StartTimer -= std::chrono::seconds(59);
            }
        }
        app.Tap("Boosts Button");
        app.Run(1.2f);
        // A tap on a cell of another boost says why it gives nothing, in a text that floats up.
        app.Tap("Boost Cell/Cell Button");
        app.Run(0.45f);
    });
}

TEST(BoardsScreenshot, TheLeaderboardWithThePlayerOutsideTheTopFive) {
    DrawOverMenu("leaderboard.png", [](App& app) {
        LeaderBoardManager::AddFruitsCheat(2140);
        app.Tap("Leaderboard Button");
        app.Run(1);
    });
}

} // namespace
} // namespace Zorvek::Tests
