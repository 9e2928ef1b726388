// A level through the game camera with the in-level screen over it: the running level with its rivals, heads-up
// display and the boost of three lives on the first island (level.png, with what the frame cost), on a desert island
// (level-desert.png) and on a snow island under its snowfall (level-snow.png), the two panels of the first-play
// tutorial (tutorial.png and tutorial-sprint.png) and the pause popup (pause.png).
#include "engine/core/Random.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"
#include "tests/screenshots/Picture.h"

#include <fmt/core.h>

namespace Zorvek::Tests {
namespace {

// About half the width the game camera sees at the snake, in world units.
constexpr float RivalInSight = 6;
constexpr std::uint64_t PictureSeed = 2;
// The islands of the other two climates that the pictures show.
constexpr int DesertIsland = 6;
constexpr int SnowIsland = 11;

void Draw(App& app, Picture& picture, const char* file) {
    app.Step(1);
    picture.SaveFirstDraw(file);
}

// The level on that island, run until a rival comes by the player, drawn into the file within the frame budget.
void DrawRunningLevel(App& app, Picture& picture, int island, std::uint64_t seed, const char* file) {
    // A draw of the level in which a rival comes by early, seeded in the menu, where nothing draws.
    app.LoadScene(0);
    Random::Seed(seed);
    GameDataManager::ProgressScores.at(island) = 31;
    // The boost of three lives, so that its icon and count show beside the sprint indicator.
    for (Snake::BoostSettings& boost : GameDataManager::BoostSettings) {
        if (boost.BoostType() == BoostType::Immortal)
            GameDataManager::CurrentBoost = &boost;
    }
    LoadLevel(app, island);
    WaitForPickups(app);
    // A moment when a rival is in sight of the camera beside the player.
    const auto rivalIsNear = [] {
        const auto& snakes = LevelSetUp().SnakesTransforms();
        for (std::size_t index = 1; index < snakes.size(); ++index) {
            if (glm::distance(snakes[index]->Position(), snakes[0]->Position()) < RivalInSight)
                return true;
        }
        return false;
    };
    app.Run(2);
    EXPECT_TRUE(app.RunUntil(rivalIsNear, 60)) << file;
    app.Run(0.5f);
    Draw(app, picture, file);
    const FrameStats& stats = picture.Stats();
    fmt::print("{}: {} draw calls, {} triangles\n", file, stats.drawCalls, stats.triangles);
    EXPECT_LE(stats.drawCalls, 100) << file;
    EXPECT_LE(stats.triangles, 100000) << file;
}

TEST(LevelScreenshot, TheRunningLevelWithItsHeadsUpDisplay) {
    LaunchForPicture([](App& app, Picture& picture) {
        DrawRunningLevel(app, picture, 0, PictureSeed, "level.png");

        app.Tap("HUD/Home");
        app.Run(0.8f);
        Draw(app, picture, "pause.png");
    });
}

TEST(LevelScreenshot, TheRunningLevelOnADesertAndASnowIsland) {
    LaunchForPicture([](App& app, Picture& picture) {
        DrawRunningLevel(app, picture, DesertIsland, PictureSeed, "level-desert.png");
        DrawRunningLevel(app, picture, SnowIsland, PictureSeed, "level-snow.png");
    });
}

TEST(LevelScreenshot, TheTutorialPanelsOverAFirstLevel) {
    LaunchForPicture([](App& app, Picture& picture) {
        LoadLevel(app, 0, false);
        app.Run(1);
        Draw(app, picture, "tutorial.png");

        app.Tap("Steering Tutorial/OK");
        EXPECT_TRUE(app.RunUntil([&app] { return app.IsVisible("Sprint Tutorial"); }, 10));
        app.Run(1);
        Draw(app, picture, "tutorial-sprint.png");
    });
}

} // namespace
} // namespace Zorvek::Tests
