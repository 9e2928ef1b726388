// The three ends of a level on the first island, each over a level that was played and fed: the offer to revive
// halfway through its countdown, the failed screen and the complete screen once their panels have risen into place.
// Drawn offscreen into revive.png, level-failed.png and level-complete.png.
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/game/Scripts/UI/LevelEnd.h"

namespace Zorvek::Tests {
namespace {

constexpr Pixels PictureSize{540, 960};

// A level of the second island, whose three fruits fill the row, played for a few seconds by a snake that has
// eaten a good share of them.
void PlayAndFeed(App& app) {
    app.device.screenSize = PictureSize;
    Screen::qualityLevel = 1;
    LoadLevelWithAds(app, 1);
    WaitForPickups(app);
    app.Run(1.5f);
    FeedPlayer(FoodType::Apple, 34);
    FeedPlayer(FoodType::Orange, 21);
    FeedPlayer(FoodType::Strawberry, 18);
    app.Run(0.5f);
}

void Draw(Testing::OffscreenDrawing& drawing, const char* file) {
    drawing.renderer.Draw(PictureSize);
    drawing.renderer.Draw(PictureSize);
    SavePng(drawing.renderer.CaptureScreen(), file);
}

TEST(EndScreensScreenshot, TheReviveOfferHalfwayThroughItsCountdown) {
    Phone phone;
    phone.Launch([](App& app) {
        Testing::OffscreenDrawing drawing(PictureSize);
        PlayAndFeed(app);
        KillPlayer();
        ASSERT_TRUE(app.RunUntil([&app] { return app.IsVisible("Revive Offer"); }, 3));
        app.Run(0.3f + 1.6f);
        Draw(drawing, "revive.png");
    });
}

TEST(EndScreensScreenshot, TheFailedScreenAfterTheOfferWasSkipped) {
    Phone phone;
    phone.Launch([](App& app) {
        Testing::OffscreenDrawing drawing(PictureSize);
        PlayAndFeed(app);
        KillPlayer();
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Revive Offer/Skip"); }, 5));
        app.Tap("Revive Offer/Skip");
        app.Run(1);
        Draw(drawing, "level-failed.png");
    });
}

TEST(EndScreensScreenshot, TheCompleteScreenWhenTheClockRanOut) {
    Phone phone;
    phone.Launch([](App& app) {
        Testing::OffscreenDrawing drawing(PictureSize);
        PlayAndFeed(app);
        EndScreenManager().OnComplete();
        app.Run(1);
        Draw(drawing, "level-complete.png");
    });
}

} // namespace
} // namespace Zorvek::Tests
