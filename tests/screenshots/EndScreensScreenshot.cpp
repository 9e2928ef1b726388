// The three ends of a level on the first island, each over a level that was played and fed: the offer to revive
// halfway through its countdown, the failed screen and the complete screen once their panels have risen into place.
// Drawn offscreen into revive.png, level-failed.png and level-complete.png; the complete screen on a tall and a wide
// screen, and at all three shapes once the doubling bonus was taken, into level-complete-{tall,wide}.png and
// level-complete-bonus{,-tall,-wide}.png.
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

struct BonusShape {
    Pixels size;
    const char* before;
    const char* after;
};

// The bonus's button goes once its ad was watched, and Collect takes its place.
TEST(EndScreensScreenshot, TheCompleteScreenBeforeAndAfterTheBonusAtEachShape) {
    for (const BonusShape& shape :
         {BonusShape{PhonePicture, nullptr, "level-complete-bonus.png"},
          BonusShape{{540, 1260}, "level-complete-tall.png", "level-complete-bonus-tall.png"},
          BonusShape{{960, 540}, "level-complete-wide.png", "level-complete-bonus-wide.png"}}) {
        Phone phone;
        phone.Launch([&shape](App& app) {
            Picture picture(app, shape.size);
            PlayAndFeed(app);
            EndScreenManager().OnComplete();
            ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Level Complete/Bonus"); }, 3));
            app.Run(1);
            if (shape.before)
                picture.Save(shape.before);
            app.Tap("Level Complete/Bonus");
            ASSERT_TRUE(app.RunUntil([] { return EndScreenManager().BonusWasReceived(); }, 5));
            app.Run(1);
            picture.Save(shape.after);
        });
    }
}

} // namespace
} // namespace Zorvek::Tests
