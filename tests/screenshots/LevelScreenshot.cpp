// The first island as a level starts: the player's snake on its spawn point, the fruit spread over the ground and the
// rivals further off, seen through the game camera. Drawn offscreen into level.png, with what the frame cost.
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

#include <fmt/core.h>

namespace Zorvek::Tests {
namespace {

constexpr Pixels PictureSize{540, 960};

TEST(LevelScreenshot, TheFirstIslandThroughTheGameCamera) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.device.screenSize = PictureSize;
        Screen::qualityLevel = 1;
        Testing::OffscreenDrawing drawing(PictureSize);
        LoadLevel(app, 0);
        WaitForPickups(app);
        app.Run(1.5f);
        drawing.renderer.Draw(PictureSize);
        SavePng(drawing.renderer.CaptureScreen(), "level.png");
        const FrameStats& stats = drawing.renderer.Stats();
        fmt::print("level.png: {} draw calls, {} triangles\n", stats.drawCalls, stats.triangles);
        EXPECT_LE(stats.drawCalls, 100);
        EXPECT_LE(stats.triangles, 100000);
    });
}

} // namespace
} // namespace Zorvek::Tests
