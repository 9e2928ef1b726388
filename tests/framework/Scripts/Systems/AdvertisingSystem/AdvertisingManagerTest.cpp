/*
 * Runs the advertising manager in a launched app with scripted ads, consent and analytics
 * services, and checks what a request for an ad does to the game around it. A typical test sets up
 * the services, gets through the consent dialogs, moves the clock past the waiting times and then
 * asks for an ad through the manager's static calls. The outcome is read from the caller's
 * callback, from the time scale and from the analytics reports, which AdReports turns into lines
 * of text. The last two tests switch the manager off or take its settings away, and a caller must
 * still get an answer.
 */
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"

#include "engine/core/Time.h"
#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::AdvertisingSystem {
namespace {

using AudioSystem::AudioManager;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;
using Zorvek::Tests::ScriptedAds;

// "video_ads_watch rewarded revive watched True" for each ad report since `from`.
std::vector<std::string> AdReports(const App& app, std::size_t from = 0) {
    std::vector<std::string> lines;
    // The start index counts reports of all kinds, not just those about ads, so a caller takes it
    // from the size of the whole list before acting.
    for (std::size_t index = from; index < app.analytics.reports.size(); ++index) {
        const auto& report = app.analytics.reports[index];
        if (!report.name.starts_with("video_ads"))
            continue;
        std::string line = report.name;
        // Only the values are joined, in the order the record gives them, so a changed parameter
        // order shows up as a different line.
        for (const auto& [key, value] : report.parameters)
            line += " " + TextOf(value);
        lines.push_back(line);
    }
    return lines;
}

// One way for a rewarded ad to end. A click counts as earned just like a full viewing; cancelling
// and failing to display do not.
struct RewardedCase {
    const char* name;
    ScriptedAds::Outcome outcome;
    const char* reported; // the last report
    bool isRewarded;
};

class RewardedAd : public testing::TestWithParam<RewardedCase> {};

// A shown ad stops game time and the music until it has gone; the caller hears whether the reward was earned, and
// only an earned reward holds the next interstitial back.
TEST_P(RewardedAd, EndsWithItsCallbackReportAndTime) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        const RewardedCase& given = GetParam();
        app.framesPerSecond = 20;
        app.consent.isConsentRegion = false;
        Zorvek::Tests::PassConsentAndLoadAds(app);
        // Runs up to an absolute time, however long the consent dialogs took. Without it the
        // interstitial at the end would be refused by the first launch's wait in all four cases
        // and tell nothing about the rewarded ad.
        app.Run(61 - static_cast<float>(Time::RealNow())); // past the first launch's wait for an interstitial
        app.ads.outcomes = {given.outcome};
        static std::optional<bool> result;
        // Marks where this test's own reports begin, so that earlier ones are left out of the
        // comparison.
        const std::size_t before = app.analytics.reports.size();
        // A scale other than 1 shows that the manager restores the value it found, where a plain
        // reset to 1 would otherwise go unnoticed.
        Time::SetScale(0.5f);

        AdvertisingManager::ShowRewardedAd("revive", [](bool isRewarded) { result = isRewarded; });
        // No frame has run since the request: time and music must already stand still when the
        // call returns.
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(AudioManager::IsMusicPaused());
        EXPECT_FALSE(AdvertisingManager::IsRewardedAdAvailable());
        // Has to stop the test on failure, since the next line reads the optional's value.
        ASSERT_TRUE(app.RunUntil([] { return result.has_value(); }));
        EXPECT_EQ(*result, given.isRewarded);
        EXPECT_EQ(Time::Scale(), 0.5f);
        EXPECT_FALSE(AudioManager::IsMusicPaused());
        EXPECT_THAT(AdReports(app, before),
                    ElementsAre("video_ads_available rewarded revive success True",
                                "video_ads_started rewarded revive start True", given.reported));
        EXPECT_TRUE(app.RunUntil(AdvertisingManager::IsRewardedAdAvailable)) << "the next one loads";

        // An interstitial now shows only if the rewarded ad did not restart the cooldown.
        Time::SetScale(1);
        const std::size_t beforeInterstitial = app.analytics.reports.size();
        AdvertisingManager::ShowInterstitial("home_button", {});
        // A request during the cooldown leaves no report, so an empty list means the interstitial
        // was held back. After "Watched" the list is empty and the reward earned; after
        // "Cancelled" it holds the availability report and there was no reward.
        EXPECT_EQ(AdReports(app, beforeInterstitial).empty(), given.isRewarded);
    });
}

// The case names become the endings of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedAd,
                         testing::Values(RewardedCase{"Watched", ScriptedAds::Outcome::Watched,
                                                      "video_ads_watch rewarded revive watched True", true},
                                         RewardedCase{"Clicked", ScriptedAds::Outcome::Clicked,
                                                      "video_ads_watch rewarded revive clicked True", true},
                                         RewardedCase{"Cancelled", ScriptedAds::Outcome::Cancelled,
                                                      "video_ads_watch rewarded revive canceled True", false},
                                         RewardedCase{"FailedToDisplay", ScriptedAds::Outcome::DisplayFailed,
                                                      "video_ads_watch rewarded revive failed True", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdvertisingManager, AnswersAtOnceWhenNoAdHasLoadedAndTriesAgainAfterItsDelay) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        app.consent.isConsentRegion = false;
        app.ads.fills = false;
        // This is what puts False at the end of the report below; the same refusal with a network
        // ends in True.
        app.device.isNetworkReachable = false;
        ASSERT_TRUE(Zorvek::Tests::AcceptGdprWindow(app));
        // The helper that waits for loaded ads is of no use here, as nothing fills. Counting load
        // requests shows instead that the first attempts were made.
        ASSERT_TRUE(app.RunUntil([&app] { return app.ads.loads.size() >= 2; }));
        app.Run(1);
        const std::size_t loads = app.ads.loads.size();
        EXPECT_EQ(app.TimesLogged("Rewarded Ad Load failed"), 1);

        std::optional<bool> result;
        AdvertisingManager::ShowRewardedAd("2x_bonus", [&result](bool isRewarded) { result = isRewarded; });
        // Checked with no frame in between, so the answer must come from within the call. An empty
        // optional does not equal false, so a missing answer fails too.
        EXPECT_EQ(result, false);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_THAT(AdReports(app), ElementsAre("video_ads_available rewarded 2x_bonus not_available False"));

        // The retry waits 5 s of game time, which stands still while the time scale is 0.
        Time::SetScale(0);
        // Six seconds would be enough for the retry if it were counted in real time.
        app.Run(6);
        EXPECT_EQ(app.ads.loads.size(), loads);
        Time::SetScale(1);
        // With the one second run before the time scale was set to 0, this makes 5.5 s of game
        // time: past the 5 s wait but short of a second round, so exactly two more loads are
        // expected.
        app.Run(4.5f);
        EXPECT_EQ(app.ads.loads.size(), loads + 2);
        Time::SetScale(1);
    });
}

TEST(AdvertisingManager, HoldsTheFirstInterstitialOfTheFirstLaunchBackAndThenKeepsACooldown) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        app.framesPerSecond = 20;
        app.consent.isConsentRegion = false;
        Zorvek::Tests::PassConsentAndLoadAds(app);
        // The saved key is what carries over to the second launch below, where the long first wait
        // no longer applies.
        EXPECT_TRUE(SaveManager::Exists(BrantelSaveKeys::IsFirstLaunch));
        int calls = 0;
        const auto call = [&calls] { ++calls; };

        // One second before the 60 s limit; the run of 2 s further down crosses it.
        app.Run(59 - static_cast<float>(Time::RealNow()));
        AdvertisingManager::ShowInterstitial("level_complete_collect_button", call);
        // A refused request still calls back at once, so a game that waits for the ad before
        // moving on is not held up.
        EXPECT_EQ(calls, 1);
        EXPECT_THAT(AdReports(app), IsEmpty()) << "no availability report while the cooldown runs";

        app.Run(2);
        AdvertisingManager::ShowInterstitial("level_complete_collect_button", call);
        // This time an ad is on screen, so the second call has to wait until it has gone, with
        // time stopped meanwhile.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Time::Scale(), 0);
        ASSERT_TRUE(app.RunUntil([&calls] { return calls == 2; }));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_THAT(AdReports(app),
                    ElementsAre("video_ads_available interstitial level_complete_collect_button success True",
                                "video_ads_started interstitial level_complete_collect_button start True",
                                "video_ads_watch interstitial level_complete_collect_button watched True"));
        EXPECT_TRUE(app.RunUntil(AdvertisingManager::IsInterstitialAdAvailable));
        // The next ad has loaded, so availability is not what holds this request back.
        AdvertisingManager::ShowInterstitial("home_button", call);
        EXPECT_EQ(calls, 3) << "skipped: the last ad closed less than 30 s ago";
    });

    // A later launch waits for the cooldown alone.
    phone.LaunchManagers([](App& app) {
        app.framesPerSecond = 20;
        app.consent.isConsentRegion = false;
        Zorvek::Tests::PassConsentAndLoadAds(app);
        // One second past the 30 s cooldown and well short of the 60 s that a first launch would
        // have to wait.
        app.Run(31 - static_cast<float>(Time::RealNow()));
        // Used up in order: the first interstitial is clicked, the second fails to display.
        app.ads.outcomes = {ScriptedAds::Outcome::Clicked, ScriptedAds::Outcome::DisplayFailed};
        int calls = 0;
        AdvertisingManager::ShowInterstitial("home_button", [&calls] { ++calls; });
        ASSERT_TRUE(app.RunUntil([&calls] { return calls == 1; }));
        EXPECT_TRUE(app.RunUntil(AdvertisingManager::IsInterstitialAdAvailable));
        // The first ad's end started the cooldown again, so another full wait is needed before the
        // second request.
        app.Run(31);
        AdvertisingManager::ShowInterstitial("home_button", [&calls] { ++calls; });
        ASSERT_TRUE(app.RunUntil([&calls] { return calls == 2; }));
        EXPECT_EQ(Time::Scale(), 1);
        // Sent by hand for a showing that is already over. The caller's function must have been
        // let go by then, or it would run a third time.
        app.ads.Events(AdFormat::Interstitial).Hidden("local-placeholder-interstitial");
        EXPECT_EQ(calls, 2) << "a late second report of the same ad calls nobody back";
        const std::vector<std::string> reports = AdReports(app);
        // Stops the test before the indexes below could reach past the end. A failed interstitial
        // is reported as "video_ads_started", whereas a failed rewarded ad appears under
        // "video_ads_watch".
        ASSERT_EQ(reports.size(), 7u);
        EXPECT_EQ(reports[2], "video_ads_watch interstitial home_button clicked True");
        EXPECT_EQ(reports[5], "video_ads_started interstitial home_button failed True");
        EXPECT_EQ(reports[6], "video_ads_watch interstitial home_button watched True");
    });
}

TEST(AdvertisingManager, ReportsEachPaidShowingWithTheViewersCountry) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        app.consent.isConsentRegion = false;
        app.ads.countryCode = "FR";
        // Needed for more than loading: the services that receive the revenue start only after the
        // consent dialogs.
        Zorvek::Tests::PassConsentAndLoadAds(app);
        bool isDone = false;
        AdvertisingManager::ShowRewardedAd("get_coins", [&isDone](bool) { isDone = true; });
        ASSERT_TRUE(app.RunUntil([&isDone] { return isDone; }));
        ASSERT_EQ(app.analytics.adRevenues.size(), 1u);
        EXPECT_EQ(app.analytics.adRevenues[0].monetizationNetwork, "Scripted Network");
        ASSERT_EQ(app.analytics.typedEvents.size(), 1u);
        const auto& parameters = app.analytics.typedEvents[0].parameters;
        // The positions follow the revenue record's parameter order: ad unit, currency, network,
        // value, country.
        EXPECT_EQ(std::get<std::string>(parameters[0].value), "local-placeholder-rewarded");
        EXPECT_EQ(std::get<double>(parameters[3].value), 0.015);
        EXPECT_EQ(std::get<std::string>(parameters[4].value), "FR");
    });
}

TEST(AdvertisingManager, SwitchedOffAnswersEveryRequestAtOnceAndStartsNothing) {
    Phone phone;
    // Replaced before the launch, because the managers read their settings while starting.
    phone.ReplaceResource("Advertising System/Settings.json", R"({
        "useAdvertisingSystem": false, "appId": "", "firstInterstitialShowDelay": 60,
        "interstitialShowCooldown": 30, "adLoadDelay": 5, "adUnitsSettings": ""})");
    phone.LaunchManagers([](App& app) {
        // Gives the consent window and the services time to appear, so that their absence means
        // something.
        app.Run(25);
        EXPECT_EQ(Zorvek::Tests::GdprWindowOf(app), nullptr);
        EXPECT_EQ(app.consent.initializations, 0);
        EXPECT_EQ(app.ads.initializations, 0);
        // The attribution service waits for the end of the consent dialogs, which never comes when
        // they are not shown.
        EXPECT_FALSE(app.analytics.devKey.has_value());
        EXPECT_FALSE(AdvertisingManager::HasUserPassedConsentDialogs());

        std::optional<bool> result;
        AdvertisingManager::ShowRewardedAd("revive", [&result](bool isRewarded) { result = isRewarded; });
        int interstitials = 0;
        AdvertisingManager::ShowInterstitial("home_button", [&interstitials] { ++interstitials; });
        EXPECT_EQ(result, false);
        EXPECT_EQ(interstitials, 1);
        // Only the rewarded request leaves a report; the interstitial one is answered without any.
        EXPECT_THAT(AdReports(app), ElementsAre("video_ads_available rewarded revive not_available True"));
    });
}

TEST(AdvertisingManager, WithoutItsSettingsSaysSoAndLetsTheGameRunWithoutAds) {
    Phone phone;
    phone.RemoveResource("Advertising System/Settings.json");
    phone.LaunchManagers([](App& app) {
        app.ExpectError("The advertising settings \"Advertising System/Settings\" are missing");
        app.Run(1);
        EXPECT_EQ(app.consent.initializations, 0);
        std::optional<bool> result;
        AdvertisingManager::ShowRewardedAd("revive", [&result](bool isRewarded) { result = isRewarded; });
        // Even without settings the caller hears that there is no reward, so a game that waits for
        // the answer can go on.
        EXPECT_EQ(result, false);
        // Questions about the configuration also have to get a plain "no" instead of reaching for
        // settings that were not loaded.
        EXPECT_FALSE(AdvertisingManager::UseRewardedAds());
        EXPECT_FALSE(AdvertisingManager::IsConsentRegion());
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::AdvertisingSystem
