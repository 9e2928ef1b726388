/*
 * Drives the rating popup in the running menu: by hand through the settings drop-down, and by the
 * menu's own check after an island opened. The first three tests end the popup with two stars,
 * with five and with none, then compare the analytics record, the opened store page and the
 * GameDataManager flags, which a second launch on the same phone reads back from its saved data.
 * The last test sets those flags itself and calls the menu's check once for each row of a table.
 */
#include "game/Scripts/UI/RateUsPopup.h"
#include "tests/game/Scripts/UI/MenuPopups.h"

namespace Zorvek::Tests {
namespace {

RateUsPopup& Popup() {
    return MenuObject("Rate Us Popup").Require<RateUsPopup>();
}

// This way in needs neither play time nor an opened island, so the tests that use it leave those
// values alone.
void OpenFromSettings(App& app) {
    app.Tap("Settings Button");
    app.Run(0.5f);
    app.Tap("Rate Us");
    app.Run(1);
    ASSERT_TRUE(app.IsVisible("Rate Us Popup"));
}

std::vector<bool> LitStars(const App& app) {
    std::vector<bool> lit;
    // Star n is at index n - 1, so two stars chosen read as true, true, false, false, false.
    for (int star = 1; star <= 5; ++star)
        lit.push_back(app.IsVisible(fmt::format("Star {}/Lit", star)));
    return lit;
}

TEST(RateUsPopup, TheLastStarsChosenAreTheRatingAndFewerThanFiveOpenNoStore) {
    Phone phone;
    LaunchMenu(phone, false, [](App& app) {
        OpenFromSettings(app);
        EXPECT_FALSE(app.IsVisible("Play Button"));
        EXPECT_EQ(LitStars(app), std::vector<bool>(5, false));
        EXPECT_TRUE(app.IsVisible("Rate Inactive"));
        EXPECT_FALSE(app.IsVisible("Popup/Rate"));
        const RectTransform& snake = app.Find("Peeking Snake")->Require<RectTransform>();
        // The order climbs and then falls: 2 after 5 shows that the stars above the new choice go
        // dark again, and that the snake, away at five, comes back to rest.
        for (const int stars : {3, 5, 2}) {
            app.Tap(fmt::format("Star {}", stars));
            app.Run(0.7f);
            EXPECT_EQ(Popup().StarsAmount(), stars);
            if (stars == 5) {
                EXPECT_EQ(snake.AnchoredPosition(), RateUsPopup::CrockTailAway) << "the snake ducks away";
            }
        }
        EXPECT_EQ(LitStars(app), (std::vector<bool>{true, true, false, false, false}));
        EXPECT_EQ(snake.AnchoredPosition(), RateUsPopup::CrockTailRest);
        EXPECT_FALSE(app.IsVisible("Rate Inactive"));

        app.Tap("Rate");
        app.Run(1);
        EXPECT_FALSE(app.IsVisible("Rate Us Popup"));
        EXPECT_TRUE(app.CanTap("Play Button")) << "the menu's buttons come back";
        EXPECT_TRUE(app.device.openedUrls.empty());
        const auto records = Records(app, "rate_us");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].at("show_reason"), "new_player");
        EXPECT_EQ(records[0].at("rate_result"), "2");
    });
    phone.Launch([](App&) {
        // Two stars mark the popup as rated but leave the five-star flag down, and a rating does
        // not count as a skip.
        EXPECT_TRUE(GameDataManager::RateUsWasActivated);
        EXPECT_FALSE(GameDataManager::FiveStarsForRateUsWasActivated);
        EXPECT_EQ(GameDataManager::RateUsSkipCount, 0);
    });
}

TEST(RateUsPopup, FiveStarsOpenTheStorePageOnceAndTakeTheEntryAway) {
    Phone phone;
    LaunchMenu(phone, false, [](App& app) {
        OpenFromSettings(app);
        app.Tap("Star 5");
        app.Run(0.7f);
        app.Tap("Rate");
        app.Run(1);
        ASSERT_EQ(app.device.openedUrls.size(), 1u);
        EXPECT_TRUE(app.device.openedUrls[0].starts_with("https://"));
        ASSERT_EQ(Records(app, "rate_us").size(), 1u);
        EXPECT_EQ(Records(app, "rate_us")[0].at("rate_result"), "5");
    });
    phone.Launch([](App& app) {
        EXPECT_TRUE(GameDataManager::RateUsWasActivated);
        EXPECT_TRUE(GameDataManager::FiveStarsForRateUsWasActivated);
        app.Run(1);
        app.Tap("Settings Button");
        app.Run(0.5f);
        EXPECT_FALSE(app.IsVisible("Rate Us")) << "the drop-down has no rate-us entry after five stars";
    });
}

TEST(RateUsPopup, ClosingWithoutAStarIsASkip) {
    Phone phone;
    LaunchMenu(phone, false, [](App& app) {
        OpenFromSettings(app);
        const DateTime before = WallClock::Now();
        app.Tap("Rate Us Popup/Close");
        app.Run(1);
        EXPECT_FALSE(app.IsVisible("Rate Us Popup"));
        EXPECT_TRUE(app.CanTap("Play Button"));
        EXPECT_EQ(GameDataManager::RateUsSkipCount, 1);
        EXPECT_GE(GameDataManager::LastSkipRateUsTime, before);
        EXPECT_FALSE(GameDataManager::RateUsWasActivated);
        ASSERT_EQ(Records(app, "rate_us").size(), 1u);
        EXPECT_EQ(Records(app, "rate_us")[0].at("rate_result"), "0");
    });
    phone.Launch([](App&) { EXPECT_EQ(GameDataManager::RateUsSkipCount, 1); });
}

// The prompt that the menu opens by itself, right after an island opened.
TEST(RateUsPopup, TheMenuAsksAfterFiveMinutesOfPlayThenADayAfterEachOfTwoSkips) {
    struct Case {
        const char* what;
        int skips;
        int playSeconds;
        std::chrono::minutes sinceSkip;
        bool rated;
        bool islandOpened;
        bool asks;
    };
    using std::chrono::hours, std::chrono::minutes;
    // The limits are tried from both sides: 299 and 300 seconds of play, and 23 h 59 min and 24 h
    // since a skip. With two skips behind it the prompt comes even at 0 seconds of play, so play
    // time no longer matters then; after three skips neither 900 seconds nor 100 hours brings it.
    const Case cases[] = {
        {"not yet five minutes of play", 0, 299, minutes(0), false, true, false},
        {"five minutes of play", 0, 300, minutes(0), false, true, true},
        {"no island opened", 0, 900, minutes(0), false, false, false},
        {"a minute short of a day after the second skip", 2, 0, hours(24) - minutes(1), false, true, false},
        {"a day after the second skip", 2, 0, hours(24), false, true, true},
        {"after the third skip", 3, 900, hours(100), false, true, false},
        {"once rated", 0, 900, minutes(0), true, true, false},
    };
    Phone phone;
    LaunchMenu(phone, false, [&cases](App& app) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.what);
            // One menu serves every row, so all five values are written before each check and
            // nothing is left over from the row before.
            GameDataManager::RateUsSkipCount = test.skips;
            GameDataManager::TotalGamePlayTime = test.playSeconds;
            GameDataManager::LastSkipRateUsTime = WallClock::Now() - test.sinceSkip;
            GameDataManager::RateUsWasActivated = test.rated;
            GameDataManager::RateUsCanCheck = test.islandOpened;
            Menu().CheckAvailableRateUsPopup();
            app.Run(1);
            EXPECT_EQ(app.IsVisible("Rate Us Popup"), test.asks);
            // The flag is spent even when the answer is no, as at 299 seconds, so more play alone
            // does not bring the prompt later.
            if (test.islandOpened && !test.rated) {
                EXPECT_FALSE(GameDataManager::RateUsCanCheck) << "one check for each opening";
            }
            if (test.asks) {
                EXPECT_FALSE(app.IsVisible("Play Button"));
                // Closed so that the next row starts from the bare menu; a skip that closing may
                // count is overwritten there.
                Popup().ClosePopup();
                app.Run(1);
            }
            EXPECT_TRUE(app.CanTap("Play Button"));
        }
    });
}

} // namespace
} // namespace Zorvek::Tests
