// Two snakes of different skins bending across the lawn, close up from the level camera's angle: the player's blue
// snake wearing the leader's crown, biting and drooling, and a crocodile rival paddling its legs and throwing the
// sprint's sparks. Drawn offscreen into snake.png.
#include "engine/render/Camera.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"
#include "tests/screenshots/Picture.h"

#include <fmt/core.h>

namespace Zorvek::Tests {
namespace {

TEST(SnakeScreenshot, TwoSkinsBendingOnTheLawn) {
    LaunchInYardForPicture(PhonePicture, [](App& app, Picture& picture) {
        PutYard();
        // An S-bend that comes up toward the camera, and a rival that curls round beside it.
        PlacedSnake player = PutSnake(
            SkinType::Snake, [](float d) { return Vector3(-1.0f + std::sin(d * 0.6f) * 1.3f, 0.5f, -6 + d * 0.85f); },
            4);
        PlacedSnake rival = PutSnake(
            SkinType::Crocodile,
            [](float d) {
                const float angle = -0.4f + d * 0.22f;
                return Vector3(2.4f + std::cos(angle) * 2.2f, 0.5f, -2.0f + std::sin(angle) * 3.2f);
            },
            4);
        app.Step(1);
        Feed(player.body, 30);
        Feed(rival.body, 30);
        player.record->Leader = true;
        app.Run(2.4f);
        rival.body.ActivateSpeedBoostEffect();
        app.Run(0.3f);
        player.body.SetFood(PutFood({0, 0.5f, 0}), true);
        app.Step(4);

        // Closer than in play, at the level camera's angle.
        Scenes::Root().Find("Main Camera")->Hide();
        const Vector3 target(0.5f, 0, 0.5f);
        const Vector3 forward = AngleAxis(57, World::Right) * World::Forward;
        SceneObject& eye = Scenes::Root().AddChild("Close Camera", target - forward * 17.0f);
        eye.SetForward(forward);
        eye.Add<Camera>(Camera::Settings{.background = Color::Rgb(0x2FA6EA)});

        picture.SaveFirstDraw("snake.png");
        const FrameStats& stats = picture.Stats();
        fmt::print("snake.png: {} draw calls, {} triangles\n", stats.drawCalls, stats.triangles);
        EXPECT_LE(stats.drawCalls, 100);
        EXPECT_LE(stats.triangles, 100000);
    });
}

} // namespace
} // namespace Zorvek::Tests
