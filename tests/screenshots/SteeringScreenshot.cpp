// The player's snake steered across the lawn by a drag: it has come up the lawn, swung right and is now curving back
// to the left, where the finger drags, with the drag arrow in front of its head. Drawn offscreen into steering.png.
#include "engine/render/Camera.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"
#include "tests/screenshots/Picture.h"

#include <fmt/core.h>

namespace Zorvek::Tests {
namespace {

TEST(SteeringScreenshot, SnakeSteeredByADrag) {
    LaunchInYardForPicture(PhonePicture, [](App& app, Picture& picture) {
        PlacedPlayer player = PutPlayer({-1, 0.5f, -7});
        app.Step(1);
        Feed(player.body, 40);
        const Vector2 anchor{270, 300};
        app.Run(0.8f);
        app.Press(anchor);
        app.Step(1);
        app.MoveTo(anchor + Vector2(120, 90));
        app.Run(1.1f);
        app.MoveTo(anchor + Vector2(-140, 60));
        app.Run(0.55f);

        // Closer than in play, at the level camera's angle, over the head.
        Scenes::Root().Find("Main Camera")->Hide();
        const Vector3 head = player.Root().Position();
        const Vector3 target(head.x - 0.5f, 0, head.z - 1.5f);
        const Vector3 forward = AngleAxis(57, World::Right) * World::Forward;
        SceneObject& eye = Scenes::Root().AddChild("Close Camera", target - forward * 15.0f);
        eye.SetForward(forward);
        eye.Add<Camera>(Camera::Settings{.background = Color::Rgb(0x2FA6EA)});

        EXPECT_TRUE(player.Root().Find("Direction Icon 1")->IsShown());
        picture.SaveFirstDraw("steering.png");
        const FrameStats& stats = picture.Stats();
        fmt::print("steering.png: {} draw calls, {} triangles\n", stats.drawCalls, stats.triangles);
        EXPECT_LE(stats.drawCalls, 100);
        EXPECT_LE(stats.triangles, 100000);
    });
}

} // namespace
} // namespace Zorvek::Tests
