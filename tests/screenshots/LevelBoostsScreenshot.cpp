// A level in its livelier moments, seen through the game camera as a player sees them: the player's snake sprinting,
// the rainbow ball's run, and the bonus level's island of coins. Drawn offscreen into level-sprint.png,
// level-rainbow.png and level-bonus.png.
#include "engine/scene/Template.h"
#include "tests/game/Scripts/Game/Level/ScriptedPlayer.h"
#include "tests/screenshots/Picture.h"

#include <fmt/core.h>

namespace Zorvek::Tests {
namespace {

// Seconds the scripted player eats before the moment is drawn, so that its snake has grown a few segments.
constexpr float FeedingSeconds = 6;

void Draw(Picture& picture, const char* file) {
    picture.SaveFirstDraw(file);
    fmt::print("{}: {} draw calls, {} triangles\n", file, picture.Stats().drawCalls, picture.Stats().triangles);
}

// The first island, played for a while by the scripted player.
void PlayTheFirstIsland(App& app, ScriptedPlayer& player, float seconds) {
    Random::Seed(3);
    LoadLevel(app, 0);
    GameStateManager::SetCurrentState(GameState::Game);
    const double start = Time::Now();
    while (Time::Now() - start < seconds)
        player.Frame();
}

TEST(LevelBoostsScreenshot, ThePlayerSprinting) {
    LaunchForPicture([](App& app, Picture& picture) {
        ScriptedPlayer player(app);
        PlayTheFirstIsland(app, player, FeedingSeconds);
        // A second finger sprints while the first still steers.
        app.Press(ScriptedPlayer::Anchor + Vector2(300, 0), 1);
        for (int frame = 0; frame < 40; ++frame)
            player.Frame();
        ASSERT_TRUE(PlayerController::BoostIsActive);
        Draw(picture, "level-sprint.png");
        app.Release(1);
        app.Release();
    });
}

TEST(LevelBoostsScreenshot, TheRainbowBallsRun) {
    LaunchForPicture([](App& app, Picture& picture) {
        ScriptedPlayer player(app);
        PlayTheFirstIsland(app, player, FeedingSeconds);
        // A ball set down just ahead of the player's head, as the set-up would with its time, and the finger steering
        // after it as it wanders.
        const Template rainbow("Pickups/Rainbow Ball");
        for (const SpecialBoostSettings& boost : GameDataManager::SpecialBoostsSettings) {
            if (boost.SpecialBoost() == rainbow)
                InitializationManager::CurrentSpecialBoostTime = boost.BoostTime();
        }
        ASSERT_GT(InitializationManager::CurrentSpecialBoostTime, 2);
        const SceneObject& root = player.Root();
        const Ref<SceneObject> ball =
            Instantiate(rainbow, {.position = root.Position() + Flattened(root.Forward()) * 2.0f + World::Up * 0.7f});
        for (int frame = 0; frame < 300 && ball; ++frame) {
            const Vector3 toward = Normalized(Flattened(ball->Position() - root.Position()));
            app.MoveTo(ScriptedPlayer::Anchor + Vector2(toward.x, toward.z) * ScriptedPlayer::DragLength);
            app.Step(1);
        }
        ASSERT_TRUE(GameDataManager::RainbowBallBoostIsActive);
        for (int frame = 0; frame < 60; ++frame)
            player.Frame();
        ASSERT_TRUE(GameDataManager::RainbowBallBoostIsActive);
        Draw(picture, "level-rainbow.png");
        app.Release();
    });
}

TEST(LevelBoostsScreenshot, TheBonusLevel) {
    LaunchForPicture([](App& app, Picture& picture) {
        Random::Seed(3);
        GameDataManager::BonusLevelSettings.Active = true;
        LoadLevel(app, 0);
        WaitForPickups(app);
        ASSERT_FALSE(PickupsOnIsland<Coin>().empty());
        ASSERT_TRUE(PickupsOnIsland<Food>().empty());
        GameStateManager::SetCurrentState(GameState::Game);
        ScriptedPlayer player(app);
        for (int frame = 0; frame < 90; ++frame)
            player.Frame();
        Draw(picture, "level-bonus.png");
        app.Release();
        GameDataManager::BonusLevelSettings.Active = false;
    });
}

} // namespace
} // namespace Zorvek::Tests
