// The menu as a player meets it: the loading cover at launch, the menu on the first island, the menu on a closed
// island with its fruit targets, and the menu on a tall and on a wide screen. Drawn offscreen into loading.png,
// menu.png, menu-locked.png, menu-tall.png and menu-wide.png.
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/UI/LoadingScreenManager.h"
#include "game/Scripts/UI/UIMenuManager.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

namespace Zorvek::Tests {
namespace {

void DrawMenu(Pixels size, const char* file, const std::function<void(App&)>& before = {}) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([&](App& app) {
        app.device.screenSize = size;
        Screen::qualityLevel = 1;
        Testing::OffscreenDrawing drawing(size);
        app.Run(2);
        if (before)
            before(app);
        drawing.renderer.Draw(size);
        drawing.renderer.Draw(size);
        SavePng(drawing.renderer.CaptureScreen(), file);
    });
}

TEST(MenuScreenshot, TheLoadingCoverWhileConsentIsAwaited) {
    Phone phone;
    phone.Launch([](App& app) {
        constexpr Pixels Size{540, 960};
        app.device.screenSize = Size;
        Testing::OffscreenDrawing drawing(Size);
        app.Run(0.6f);
        // Under the consent window, which the cover waits for.
        if (SceneObject* window = app.Find("GDPR Window"))
            window->Hide();
        drawing.renderer.Draw(Size);
        drawing.renderer.Draw(Size);
        SavePng(drawing.renderer.CaptureScreen(), "loading.png");
    });
}

TEST(MenuScreenshot, TheFirstIsland) {
    DrawMenu({540, 960}, "menu.png");
}

TEST(MenuScreenshot, AClosedIslandShowsItsTargets) {
    DrawMenu({540, 960}, "menu-locked.png", [](App& app) {
        const Vector2 from = app.ScreenPositionOf("Carousel");
        app.Press(from);
        for (int frame = 1; frame <= 20; ++frame) {
            app.MoveTo(from - Vector2(0, 12.0f * static_cast<float>(frame)));
            app.Step();
        }
        app.Run(0.3f);
        app.Release();
        app.Run(1.5f);
    });
}

TEST(MenuScreenshot, TallAndWideScreens) {
    DrawMenu({540, 1170}, "menu-tall.png");
    DrawMenu({960, 540}, "menu-wide.png");
}

} // namespace
} // namespace Zorvek::Tests
