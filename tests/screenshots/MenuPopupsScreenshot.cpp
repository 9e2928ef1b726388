// The menu's popups over the first island: the reveal of an island's skin with its ad ready, the rating popup with
// four stars chosen, and the hint slid in. Drawn offscreen into open-skin.png, rate-us.png and hint.png.
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/SnakeNotificationPanel.h"
#include "game/Scripts/UI/UIMenuManager.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/support/Phone.h"

namespace Zorvek::Tests {
namespace {

constexpr Pixels Size{540, 960};

void Draw(Testing::OffscreenDrawing& drawing, const char* file) {
    drawing.renderer.Draw(Size);
    drawing.renderer.Draw(Size);
    SavePng(drawing.renderer.CaptureScreen(), file);
}

TEST(MenuPopupsScreenshot, TheSkinOfTheIslandOpenedLast) {
    Phone phone;
    phone.Launch([](App& app) {
        app.device.screenSize = Size;
        Screen::qualityLevel = 1;
        app.consent.isConsentRegion = false;
        Testing::OffscreenDrawing drawing(Size);
        PassConsentAndLoadAds(app);
        app.Run(2);
        // The third island, whose skin is won by level and ads.
        GameDataManager::LastOpenLocationIndex = 2;
        // The same sparkle every time.
        Random::Seed(5);
        Scenes::Root().Find("Open Skin Panel")->Show();
        app.Run(2.6f);
        Draw(drawing, "open-skin.png");
    });
}

TEST(MenuPopupsScreenshot, TheRatingPopupWithFourStars) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.device.screenSize = Size;
        Screen::qualityLevel = 1;
        Testing::OffscreenDrawing drawing(Size);
        app.Run(2);
        app.Tap("Settings Button");
        app.Run(0.5f);
        app.Tap("Rate Us");
        app.Run(1);
        app.Tap("Star 4");
        app.Run(1);
        Draw(drawing, "rate-us.png");
    });
}

TEST(MenuPopupsScreenshot, TheHintSlidIn) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.device.screenSize = Size;
        Screen::qualityLevel = 1;
        Testing::OffscreenDrawing drawing(Size);
        app.Run(2);
        Random::Seed(5);
        Scenes::Root().Find("Hint")->Require<SnakeNotificationPanel>().ShowNotification();
        app.Run(1);
        Draw(drawing, "hint.png");
    });
}

} // namespace
} // namespace Zorvek::Tests
