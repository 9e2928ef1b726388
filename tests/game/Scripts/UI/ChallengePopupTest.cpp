#include "game/Scripts/UI/ChallengePopup.h"
#include "game/Scripts/UI/ChallengeObjectPreview.h"
#include "tests/game/Scripts/UI/MenuPanels.h"

namespace Zorvek::Tests {
namespace {

using Outcome = ScriptedAds::Outcome;

float Balance() {
    return GameCurrencyManager::CurrencyAmount();
}

std::string Description() {
    return Scenes::Root().Find("Challenge Popup")->Find("Description")->Require<Label>().Text();
}

TEST(ChallengePopup, TheWaitAndTheBarReadAsTheyShould) {
    EXPECT_EQ(ChallengePopup::TimerText(3725), "01:02:05");
    EXPECT_EQ(ChallengePopup::TimerText(0), "00:00:00");
    EXPECT_EQ(ChallengePopup::TimerText(86400), "24:00:00");
    EXPECT_FLOAT_EQ(ChallengeObjectPreview::ShareDone(0, 0), 1) << "a target of 0 is met";
    EXPECT_FLOAT_EQ(ChallengeObjectPreview::ShareDone(30, 120), 0.25f);
}

// A challenge in play shows its row and no chest; done, it shows the chest, which opens on the reward; the claim
// pays into the balance, starts the wait and gives the menu back.
TEST(ChallengePopup, ACompletedChallengeOpensItsChestAndPaysOnClaim) {
    Phone phone;
    phone.Launch([](App& app) {
        MenuWithAds(app);
        ChallengeManager::Credit(CurrentChallenge().ChallengeType(), 1);
        OpenChallengePopup(app);
        EXPECT_FALSE(app.IsVisible("Play Button")) << "the popup hides the menu's buttons";
        EXPECT_EQ(Description(), CurrentChallenge().Description());
        EXPECT_EQ(app.Find("Challenge Row/Count")->Require<Label>().Text(),
                  fmt::format("1/{}", CurrentChallenge().ActionAmount()));
        EXPECT_FALSE(app.IsVisible("Open Chest Button"));
        EXPECT_TRUE(app.CanTap("Skip Challenge"));
        app.Tap("Close");
        app.Run(1);
        ASSERT_TRUE(app.CanTap("Play Button")) << "closing gives the menu back";

        CompleteChallenge();
        OpenChallengePopup(app);
        EXPECT_TRUE(app.CanTap("Open Chest Button"));
        EXPECT_FALSE(app.IsVisible("Skip Challenge")) << "a done challenge is not skipped";
        const float before = Balance();
        const int reward = CurrentChallenge().RewardCoins();
        app.Tap("Open Chest Button");
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked()) << "the chest opens untouched";
        app.Run(1.5f);
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_TRUE(app.IsVisible("Chest Opened"));
        EXPECT_EQ(app.Find("Reward/Amount")->Require<Label>().Text(), fmt::format("+{}", reward));
        EXPECT_FLOAT_EQ(Balance(), before) << "nothing is paid before the claim";
        app.Tap("Claim");
        EXPECT_FLOAT_EQ(Balance(), before + static_cast<float>(reward));
        EXPECT_FALSE(ChallengeManager::ChallengeIsActive());
        EXPECT_FALSE(app.IsVisible("Challenge Popup"));
        app.Run(1);
        EXPECT_TRUE(app.CanTap("Play Button"));
        EXPECT_TRUE(app.IsVisible("Challenge Button/Inactive"));

        OpenChallengePopup(app);
        EXPECT_TRUE(app.IsVisible("Challenge Popup/Waiting/Timer"));
        EXPECT_FALSE(app.IsVisible("Open Chest Button"));
    });
}

// Skipping the challenge for an ad opens the chest although the target is not met; an ad cancelled gives nothing.
TEST(ChallengePopup, SkippingTheChallengeForAnAdOpensTheChest) {
    for (const Outcome outcome : {Outcome::Watched, Outcome::Cancelled, Outcome::DisplayFailed}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        Phone phone;
        phone.Launch([outcome](App& app) {
            MenuWithAds(app);
            OpenChallengePopup(app);
            const float before = Balance();
            WatchAd(app, "Skip Challenge", outcome);
            if (outcome == Outcome::Watched)
                app.Run(1);
            EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
            if (outcome != Outcome::Watched) {
                EXPECT_TRUE(app.IsVisible("Challenge Popup/State 1"));
                EXPECT_FALSE(app.IsVisible("Claim"));
                ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Skip Challenge"); }, 3))
                    << "offered again once the next ad is in";
                app.Tap("Close");
                EXPECT_FLOAT_EQ(Balance(), before);
                EXPECT_TRUE(ChallengeManager::ChallengeIsActive());
                return;
            }
            ASSERT_TRUE(app.CanTap("Claim"));
            app.Tap("Claim");
            EXPECT_FLOAT_EQ(Balance(), before + static_cast<float>(CurrentChallenge().RewardCoins()));
            EXPECT_FALSE(ChallengeManager::ChallengeIsActive());
        });
    }
}

// The wait ends for an ad once a calendar day, or by itself at midnight; either way the popup shows the next
// challenge. An ad cancelled leaves the wait as it was.
TEST(ChallengePopup, TheWaitIsSkippedForAnAdOrWaitedOut) {
    Phone phone;
    phone.Launch([](App& app) {
        MenuWithAds(app);
        CompleteChallenge();
        CurrentChallenge().Claim();
        OpenChallengePopup(app);
        const std::string claimed = Description();
        EXPECT_EQ(app.Find("Waiting/Timer")->Require<Label>().Text(),
                  ChallengePopup::TimerText(ChallengeManager::TimerForNextChallenge()));

        WatchAd(app, "Skip Timer", Outcome::Cancelled);
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_FALSE(ChallengeManager::ChallengeIsActive());
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Skip Timer"); }, 3));

        WatchAd(app, "Skip Timer", Outcome::Watched);
        EXPECT_TRUE(ChallengeManager::ChallengeIsActive());
        EXPECT_TRUE(app.IsVisible("Challenge Popup/Active"));
        EXPECT_EQ(Description(), CurrentChallenge().Description()) << "the new challenge shows without reopening";
        EXPECT_NE(Description(), claimed);
        EXPECT_FALSE(app.IsVisible("Open Chest Button"));
        EXPECT_FALSE(ChallengeManager::CheckIfCanSkipTimer()) << "one skip a day";

        // The next wait is sat out with the popup open: at midnight the challenge after shows.
        app.Tap("Close");
        CompleteChallenge();
        CurrentChallenge().Claim();
        OpenChallengePopup(app);
        EXPECT_FALSE(app.IsVisible("Skip Timer")) << "the day's skip is used";
        const std::string waited = Description();
        app.device.now = DateOf(app.device.now) + std::chrono::hours(24) + std::chrono::seconds(1);
        app.Run(0.5f);
        EXPECT_TRUE(ChallengeManager::ChallengeIsActive());
        EXPECT_EQ(Description(), CurrentChallenge().Description());
        EXPECT_NE(Description(), waited);
    });
}

// The claim is not saved as such: after a restart during the wait the claimed challenge reads as completed again.
// Neither it nor the challenge a skip then draws may offer the chest.
TEST(ChallengePopup, ARestartDuringTheWaitOffersNoChest) {
    Phone phone;
    phone.Launch([](App& app) {
        MenuWithAds(app);
        CompleteChallenge();
        CurrentChallenge().Claim();
        app.Run(0.5f);
    });
    phone.Launch([](App& app) {
        MenuWithAds(app);
        const float before = Balance();
        ASSERT_FALSE(ChallengeManager::ChallengeIsActive());
        EXPECT_EQ(CurrentChallenge().CurrentState(), ChallengeState::Completed);
        OpenChallengePopup(app);
        EXPECT_FALSE(app.IsVisible("Open Chest Button"));
        WatchAd(app, "Skip Timer", Outcome::Watched);
        ASSERT_TRUE(ChallengeManager::ChallengeIsActive());
        app.Run(1);
        EXPECT_FALSE(app.IsVisible("Open Chest Button")) << "the new challenge is not done";
        EXPECT_FALSE(app.IsVisible("Claim"));
        app.Tap("Close");
        EXPECT_FLOAT_EQ(Balance(), before);
    });
}

} // namespace
} // namespace Zorvek::Tests
