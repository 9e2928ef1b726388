// The testers' debug console opened with F1 over the first island as a level plays, with coins typed into its
// money field. Drawn offscreen into debug-console.png.
#include "tests/game/Scripts/Game/Level/GameLevel.h"
#include "tests/screenshots/Picture.h"

#include <fmt/core.h>

namespace Zorvek::Tests {
namespace {

TEST(DebugConsoleScreenshot, OpenOverALevel) {
    LaunchForPicture([](App& app, Picture& picture) {
        LoadLevel(app, 0);
        WaitForPickups(app);
        app.Run(1);
        app.PressKey(Key::F1);
        app.Tap("Debug Console/Money/MoneyAmount/Field");
        app.Type("250");
        app.Step();
        picture.Save("debug-console.png");
        fmt::print("debug-console.png drawn\n");
    });
}

} // namespace
} // namespace Zorvek::Tests
