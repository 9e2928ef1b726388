// The testers' debug console opened with F1 over the first island as a level plays, with coins typed into its
// money field. Drawn offscreen into debug-console.png.
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

#include <fmt/core.h>

namespace Zorvek::Tests {
namespace {

constexpr Pixels PictureSize{540, 960};

TEST(DebugConsoleScreenshot, OpenOverALevel) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.device.screenSize = PictureSize;
        Screen::qualityLevel = 1;
        Testing::OffscreenDrawing drawing(PictureSize);
        LoadLevel(app, 0);
        WaitForPickups(app);
        app.Run(1);
        app.PressKey(Key::F1);
        app.Tap("Debug Console/Money/MoneyAmount/Field");
        app.Type("250");
        app.Step();
        drawing.renderer.Draw(PictureSize);
        drawing.renderer.Draw(PictureSize);
        SavePng(drawing.renderer.CaptureScreen(), "debug-console.png");
        fmt::print("debug-console.png drawn\n");
    });
}

} // namespace
} // namespace Zorvek::Tests
