// The menu as a player meets it: the loading cover at launch, the menu on the first island, the menu on a closed
// island with its fruit targets, and the menu on a tall and on a wide screen. Drawn offscreen into loading.png,
// menu.png, menu-locked.png, menu-tall.png and menu-wide.png.
#include "game/Scripts/UI/LoadingScreenManager.h"
#include "game/Scripts/UI/UIMenuManager.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"
#include "tests/screenshots/Picture.h"

namespace Zorvek::Tests {
namespace {

TEST(MenuScreenshot, TheLoadingCoverWhileConsentIsAwaited) {
    Phone phone;
    phone.Launch([](App& app) {
        Picture picture(app);
        app.Run(0.6f);
        // Under the consent window, which the cover waits for.
        if (SceneObject* window = app.Find("GDPR Window"))
            window->Hide();
        picture.Save("loading.png");
    });
}

TEST(MenuScreenshot, TheFirstIsland) {
    DrawMenu("menu.png");
}

TEST(MenuScreenshot, AClosedIslandShowsItsTargets) {
    DrawMenu("menu-locked.png", [](App& app) {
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
    DrawMenu("menu-tall.png", {}, {540, 1170});
    DrawMenu("menu-wide.png", {}, {960, 540});
}

} // namespace
} // namespace Zorvek::Tests
