// The three ends of a level on the first island, each over a level that was played and fed: the offer to revive
// halfway through its countdown, the failed screen and the complete screen once their panels have risen into place.
// Drawn offscreen into revive.png, level-failed.png and level-complete.png.
#include "tests/game/Scripts/UI/LevelEnd.h"
#include "tests/screenshots/Picture.h"

namespace Zorvek::Tests {
namespace {

// A level of the second island, whose three fruits fill the row, played for a few seconds by a snake that has
// eaten a good share of them.
void PlayAndFeed(App& app) {
    LoadLevelWithAds(app, 1);
    WaitForPickups(app);
    app.Run(1.5f);
    FeedPlayer(FoodType::Apple, 34);
    FeedPlayer(FoodType::Orange, 21);
    FeedPlayer(FoodType::Strawberry, 18);
    app.Run(0.5f);
}

TEST(EndScreensScreenshot, TheReviveOfferHalfwayThroughItsCountdown) {
    Phone phone;
    phone.Launch([](App& app) {
        Picture picture(app);
        PlayAndFeed(app);
        KillPlayer();
        ASSERT_TRUE(app.RunUntil([&app] { return app.IsVisible("Revive Offer"); }, 3));
        app.Run(0.3f + 1.6f);
        picture.Save("revive.png");
    });
}

TEST(EndScreensScreenshot, TheFailedScreenAfterTheOfferWasSkipped) {
    Phone phone;
    phone.Launch([](App& app) {
        Picture picture(app);
        PlayAndFeed(app);
        KillPlayer();
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Revive Offer/Skip"); }, 5));
        app.Tap("Revive Offer/Skip");
        app.Run(1);
        picture.Save("level-failed.png");
    });
}

TEST(EndScreensScreenshot, TheCompleteScreenWhenTheClockRanOut) {
    Phone phone;
    phone.Launch([](App& app) {
        Picture picture(app);
        PlayAndFeed(app);
        EndScreenManager().OnComplete();
        app.Run(1);
        picture.Save("level-complete.png");
    });
}

} // namespace
} // namespace Zorvek::Tests
