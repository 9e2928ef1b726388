/*
 * Drives the local ad and consent services inside an engine launched on a simulated phone, and
 * checks both the events they raise and what can be seen or tapped on screen. The ad tests
 * subscribe first, then load, show and run the app, and compare the events in the order they were
 * heard. The app has to be stepped between a call and its check, since loads, countdowns and
 * popups advance with its frames. The consent test launches twice on one Phone, so that the second
 * launch can find the answer given in the first.
 */
#include "engine/canvas/Graphics.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalConsentPlatform.h"
#include "tests/support/Phone.h"

namespace Engine::Services {
namespace {

using testing::ElementsAre;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

// The placeholder ads: each loads in a moment, and a rewarded one pays after its 3 s countdown.
TEST(LocalAds, LoadInAMomentAndPayARewardAfterTheCountdown) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        LocalAds ads;
        // Static, so that the handlers can use it without capturing it.
        static std::vector<std::string> heard;
        AdFormatEvents& rewarded = ads.Events(AdFormat::Rewarded);
        rewarded.Loaded.Add([](const std::string& unit) { heard.push_back("loaded " + unit); });
        rewarded.DisplayFailed.Add([](const std::string&) { heard.push_back("display failed"); });
        rewarded.RewardReceived.Add([](const std::string&) { heard.push_back("reward"); });
        rewarded.Hidden.Add([](const std::string&) { heard.push_back("hidden"); });
        rewarded.RevenuePaid.Add(
            [](const AdImpression& paid) { heard.push_back(fmt::format("paid {}", paid.revenue)); });

        // Showing before any load must raise DisplayFailed by the next step, not pass in silence.
        ads.Show(AdFormat::Rewarded, "unit");
        app.Step();
        EXPECT_THAT(heard, ElementsAre("display failed")) << "nothing had loaded";

        ads.Load(AdFormat::Rewarded, "unit");
        app.Run(LocalAds::LoadSeconds + 0.05f);
        EXPECT_EQ(heard.back(), "loaded unit");
        ads.Show(AdFormat::Rewarded, "unit");
        // Stops 0.1 s short of the countdown's end: the impression has been paid, with a revenue
        // of 0, but the reward has not come yet.
        app.Run(LocalAds::RewardCountdownSeconds - 0.1f);
        EXPECT_EQ(heard.back(), "paid 0");
        // Ends 0.1 s past the countdown. The reward must be heard before the ad is hidden.
        app.Run(0.2f);
        EXPECT_THAT(heard, ElementsAre("display failed", "loaded unit", "paid 0", "reward", "hidden"));
    });
}

std::vector<std::string> heard;

// Starts a fresh record and prefixes each event with its format. `kind` is captured by value
// because the loop's string is gone before the handlers run.
void Listen(LocalAds& ads) {
    heard.clear();
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        const std::string kind = format == AdFormat::Interstitial ? "interstitial " : "rewarded ";
        AdFormatEvents& events = ads.Events(format);
        events.RewardReceived.Add([kind](const std::string&) { heard.push_back(kind + "reward"); });
        events.Hidden.Add([kind](const std::string&) { heard.push_back(kind + "hidden"); });
    }
}

// Uses the found label directly, so it is called only while the card is up.
std::string Countdown(const App& app) {
    return app.Find("Placeholder Ad/Countdown")->Require<Label>().Text();
}

// The card covers the game, counts down in real time while the game stands still, and its close button ends it
// early: a rewarded ad then pays nothing.
TEST(LocalAds, TheCardCountsDownAndItsCloseButtonEndsItEarly) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        SceneObject& canvas = Scenes::Root().AddChild("Canvas");
        canvas.Add<Canvas>();
        AddWidget(canvas, "Play", {.size = {400, 200}}).Add<Image>().blocksTouches = true;
        LocalAds ads;
        Listen(ads);
        ads.Load(AdFormat::Rewarded, "unit");
        // Both formats are loaded at once, and the interstitial must still be ready after the
        // rewarded ad has come and gone.
        ads.Load(AdFormat::Interstitial, "unit");
        app.Run(LocalAds::LoadSeconds + 0.05f);
        Time::SetScale(0);

        ads.Show(AdFormat::Rewarded, "unit");
        app.Step();
        EXPECT_TRUE(app.CanTap("Placeholder Ad/Close"));
        EXPECT_FALSE(app.CanTap("Play"));
        // Seconds are rounded up: just under 3 s left reads 3, and about 1.5 s left reads 2 below.
        EXPECT_EQ(Countdown(app), "Reward in 3");
        app.Run(1.5f);
        EXPECT_EQ(Countdown(app), "Reward in 2");
        app.Tap("Placeholder Ad/Close");
        app.Step();
        EXPECT_THAT(heard, ElementsAre("rewarded hidden"));
        EXPECT_FALSE(app.IsVisible("Placeholder Ad"));
        EXPECT_TRUE(app.CanTap("Play"));
        // With the 1.5 s before the tap this passes 3.5 s, beyond the moment the reward would have
        // been paid.
        app.Run(2);
        EXPECT_THAT(heard, ElementsAre("rewarded hidden")) << "no reward comes later";

        heard.clear();
        ads.Show(AdFormat::Interstitial, "unit");
        app.Run(1.2f);
        EXPECT_EQ(Countdown(app), "Closes in 1");
        EXPECT_TRUE(heard.empty());
        // Nothing was tapped: the card is still up at 1.2 s and must be gone by 2.1 s.
        app.Run(0.9f);
        EXPECT_THAT(heard, ElementsAre("interstitial hidden")) << "it closes by itself";
        EXPECT_FALSE(app.IsVisible("Placeholder Ad"));

        heard.clear();
        ads.Load(AdFormat::Interstitial, "unit");
        app.Run(LocalAds::LoadSeconds + 0.05f);
        ads.Show(AdFormat::Interstitial, "unit");
        app.Step();
        app.Tap("Placeholder Ad/Close");
        app.Step();
        EXPECT_THAT(heard, ElementsAre("interstitial hidden"));
        // Long enough for the interstitial's own countdown to run out, so one left running after
        // the tap would add a second "hidden".
        app.Run(3);
        EXPECT_THAT(heard, ElementsAre("interstitial hidden")) << "once";
    });
}

TEST(LocalConsentPlatform, NeedsConsentOnlyInTheCountriesWhoseRulesAskForIt) {
    EXPECT_TRUE(LocalConsentPlatform::NeedsConsent("DE"));
    EXPECT_TRUE(LocalConsentPlatform::NeedsConsent("GB"));
    EXPECT_FALSE(LocalConsentPlatform::NeedsConsent("US"));
    EXPECT_FALSE(LocalConsentPlatform::NeedsConsent(""));
}

// The parameter is the button's name, which gives both the path to tap and the answer to expect.
class LocalConsentAnswer : public testing::TestWithParam<std::string> {};

// The question is asked by a popup, answered by a tap, and not asked again on that device; the answer stays.
TEST_P(LocalConsentAnswer, IsAskedOnceByAPopupAndKept) {
    const std::string button = GetParam();
    const bool accepts = button == "Accept";
    Phone phone;
    phone.locale = {"de", "DE"};
    // Each launch makes its own platform object, so an answer known to the second can only have
    // come from what the phone kept.
    const auto launch = [&phone, &button, accepts](bool shouldAsk) {
        phone.LaunchEngine([&button, accepts, shouldAsk](App& app) {
            LocalConsentPlatform platform;
            std::optional<ConsentReadyStatus> ready;
            platform.Initialize([&ready](const ConsentReadyStatus& status) { ready = status; }, nullptr);
            // An ASSERT leaves this lambda at once, which keeps the lines below from reading an
            // empty `ready`.
            ASSERT_TRUE(app.RunUntil([&ready] { return ready.has_value(); }, 1));
            EXPECT_TRUE(platform.IsInitialized());
            EXPECT_EQ(ready->shouldCollectConsent, shouldAsk);
            EXPECT_EQ(ready->location.countryCode, "DE");
            // The second launch ends here, with the kept answer and no popup.
            if (!ready->shouldCollectConsent) {
                EXPECT_EQ(ready->consents.at(0).isGiven, accepts) << "the answer of the first launch";
                return;
            }
            std::optional<ConsentResponse> response;
            platform.ShowFirstLayer([&response](const ConsentResponse& answer) { response = answer; });
            app.Run(1);
            EXPECT_FALSE(response.has_value()) << "it waits for the viewer";
            EXPECT_TRUE(app.CanTap("Consent Question/Accept"));
            app.Tap("Consent Question/" + button);
            ASSERT_TRUE(app.RunUntil([&response] { return response.has_value(); }, 1));
            EXPECT_EQ(response->interaction,
                      accepts ? ConsentResponse::Interaction::AcceptAll : ConsentResponse::Interaction::DenyAll);
            EXPECT_EQ(response->consents.at(0).isGiven, accepts);
            EXPECT_FALSE(app.IsVisible("Consent Question"));
        });
    };
    // The order matters: the first launch gives the answer that the second reads.
    launch(true);
    launch(false);
}

INSTANTIATE_TEST_SUITE_P(Table, LocalConsentAnswer, testing::Values("Accept", "Deny"));

} // namespace
} // namespace Engine::Services
