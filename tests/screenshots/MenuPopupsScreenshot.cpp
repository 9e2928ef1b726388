// The menu's popups over the first island: the reveal of an island's skin with its ad ready, the rating popup with
// four stars chosen, and the hint slid in on three shapes of screen. Drawn offscreen into open-skin.png, rate-us.png,
// hint.png, hint-tall.png and hint-wide.png.
#include "engine/core/Random.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/SnakeNotificationPanel.h"
#include "game/Scripts/UI/UIMenuManager.h"
#include "tests/screenshots/Picture.h"

namespace Zorvek::Tests {
namespace {

TEST(MenuPopupsScreenshot, TheSkinOfTheIslandOpenedLast) {
    DrawMenuWithAds("open-skin.png", [](App& app) {
        app.Run(2);
        // The third island, whose skin is won by level and ads.
        GameDataManager::LastOpenLocationIndex = 2;
        // The same sparkle every time.
        Random::Seed(5);
        Scenes::Root().Find("Open Skin Panel")->Show();
        app.Run(2.6f);
    });
}

TEST(MenuPopupsScreenshot, TheRatingPopupWithFourStars) {
    DrawMenu("rate-us.png", [](App& app) {
        app.Tap("Settings Button");
        app.Run(0.5f);
        app.Tap("Rate Us");
        app.Run(1);
        app.Tap("Star 4");
        app.Run(1);
    });
}

TEST(MenuPopupsScreenshot, TheHintSlidIn) {
    // On the design's screen, a tall one and a wide one: the hint has to sit clear of the islands on each.
    const std::pair<const char*, Pixels> screens[] = {
        {"hint.png", PhonePicture}, {"hint-tall.png", {540, 1260}}, {"hint-wide.png", {960, 540}}};
    for (const auto& [file, size] : screens) {
        DrawMenu(
            file,
            [](App& app) {
                Random::Seed(5);
                Scenes::Root().Find("Hint")->Require<SnakeNotificationPanel>().ShowNotification();
                app.Run(1);
            },
            size);
    }
}

} // namespace
} // namespace Zorvek::Tests
