// The menu's boosts panel and leaderboard as a player opens them: the boosts with ads ready, the boosts while one
// runs, and the leaderboard with the player outside the top five. Drawn offscreen into boosts.png,
// boosts-running.png and leaderboard.png.
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/support/Phone.h"

namespace Zorvek::Tests {
namespace {

constexpr Pixels Size{540, 960};

// The menu with both kinds of ad loaded and the loading cover gone, then `open`, then the picture.
void DrawOverMenu(const char* file, const std::function<void(App&)>& open) {
    Phone phone;
    phone.Launch([&](App& app) {
        app.device.screenSize = Size;
        app.consent.isConsentRegion = false;
        Screen::qualityLevel = 1;
        Testing::OffscreenDrawing drawing(Size);
        PassConsentAndLoadAds(app);
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Boosts Button"); }, 10));
        app.Run(1);
        open(app);
        drawing.renderer.Draw(Size);
        drawing.renderer.Draw(Size);
        SavePng(drawing.renderer.CaptureScreen(), file);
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
