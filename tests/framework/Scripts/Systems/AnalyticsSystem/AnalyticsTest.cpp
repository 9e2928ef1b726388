/*
 * Checks the path of an analytics record from its fields to the services that receive it. A record
 * names itself and lists its parameters in a fixed order; the manager passes it to the subscribers
 * of the provider interfaces it implements, and the providers turn it into calls on their
 * services. Tests that need control over the start launch the engine alone, set up the services
 * and then start the managers or the analytics manager themselves. A record sent before its
 * provider has subscribed is lost, so the order of consent, start and sending decides what
 * arrives.
 */
#include "engine/storage/Table.h"
#include "framework/Scripts/Systems/AdvertisingSystem/Events/AdvertisingEvents.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsProviders.h"
#include "framework/Scripts/Systems/AnalyticsSystem/Events/GameplayEvents.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::AnalyticsSystem {
namespace {

using namespace Events;
using namespace AdvertisingSystem::Events;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

// Keeps the order of the parameters, which is part of what the tests compare.
std::vector<std::string> KeysOf(const IAnalyticsEvent& record) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.GetEventParameters())
        keys.push_back(key);
    return keys;
}

TEST(AnalyticsRecords, KeepTheirParameterOrderAndTypes) {
    // The fields are filled in a different order from the one expected below, so the order must
    // come from the record itself.
    SkinUnlockEvent unlock;
    unlock.SkinName = "Panda";
    unlock.SkinRarity = "Rare";
    unlock.UnlockType = "Advertising";
    EXPECT_THAT(unlock.GetEventParameters(),
                ElementsAre(Pair("skin_name", AnalyticsValue(std::string("Panda"))),
                            Pair("unlock_type", AnalyticsValue(std::string("Advertising"))),
                            Pair("rarity", AnalyticsValue(std::string("Rare")))));

    LevelStartEvent start;
    start.Level = 3;
    start.Random = true;
    LevelCompleteEvent complete;
    complete.Level = 3;
    complete.Random = true;
    const AnalyticsParameters started = start.GetEventParameters();
    const AnalyticsParameters completed = complete.GetEventParameters();
    // Must hold before the next comparison, which reads as many entries from this list as the
    // start record has.
    ASSERT_EQ(completed.size(), 11u);
    // A level's completion begins with the same keys and values as its start and then adds four of
    // its own, from index 7 on.
    EXPECT_TRUE(std::equal(started.begin(), started.end(), completed.begin()));
    // Reading by type also checks the type: std::get throws if the level was stored as anything
    // but an int.
    EXPECT_EQ(std::get<int>(completed[0].second), 3);
    EXPECT_EQ(std::get<bool>(completed[5].second), true);
    const std::vector<std::string> keys = KeysOf(complete);
    EXPECT_THAT(std::vector(keys.begin() + 7, keys.end()), ElementsAre("result", "progress", "time", "continue"));

    EXPECT_EQ(BonusLevelStartEvent().GetEventName(), "bonus_level");
    EXPECT_THAT(BonusLevelStartEvent().GetEventParameters(), IsEmpty());
    AdRevenuePaidEvent revenue;
    revenue.Value = 0.25;
    EXPECT_EQ(revenue.GetEventName(), "");
    EXPECT_EQ(std::get<double>(revenue.GetEventParameters()[3].second), 0.25);
}

// Routes, by the provider interfaces of the record, to each subscriber once, in subscription order.
TEST(AnalyticsManager, RoutesARecordByItsProviderInterfaces) {
    Phone phone;
    // Only the engine is launched, so the game's own providers are not subscribed and cannot add
    // to the list.
    phone.LaunchEngine([](App&) {
        static std::vector<std::string> heard;
        AnalyticsManager::SendEvent(TutorialStepEvent{}); // nobody has subscribed yet
        AnalyticsManager::Subscribe<IAppMetricaEvent>(
            [](const IAppMetricaEvent& record) { heard.push_back("metrica 1: " + record.GetEventName()); });
        AnalyticsManager::Subscribe<IAppMetricaEvent>(
            [](const IAppMetricaEvent& record) { heard.push_back("metrica 2: " + record.GetEventName()); });
        AnalyticsManager::Subscribe<IFirebaseEvent>([](const IFirebaseEvent&) { heard.push_back("firebase"); });
        AnalyticsManager::Subscribe<IAppsFlyerEvent>([](const IAppsFlyerEvent&) { heard.push_back("flyer"); });

        // The earlier record of this kind must not be delivered late, which would put extra
        // "tutorial" lines into the list.
        AnalyticsManager::SendEvent(TutorialStepEvent{});
        AnalyticsManager::SendEvent(AdRevenuePaidEvent{});
        // Subscription order holds within one interface. Between interfaces the manager's own
        // order counts: "flyer" comes before "firebase" although Firebase subscribed first.
        EXPECT_THAT(heard, ElementsAre("metrica 1: tutorial", "metrica 2: tutorial", "flyer", "firebase"));
    });
}

TEST(AnalyticsManager, WritesEachRecordToTheLogInDebugModeWhileTheLogIsOn) {
    Phone phone;
    phone.ReplaceResource("Analytics System/Settings.json", R"({"debugMode": true})");
    phone.LaunchEngine([](App& app) {
        // Called by hand because launching the engine alone does not start the managers; this is
        // where the replaced debug setting is picked up.
        AnalyticsManager::Initialize();
        VideoAdsEvent record;
        record.EventName = "video_ads_available";
        record.Type = "rewarded";
        record.Placement = "revive";
        record.Result = "success";
        record.IsConnectedToInternet = true;
        // The type line lists the provider interfaces of the record, and a bool is written as
        // "True", as in the reports sent to the service.
        EXPECT_EQ(AnalyticsManager::DebugText(record), "Analytics Event Name: video_ads_available\n"
                                                       "Type(s): AppMetrica\n"
                                                       "Parameters:\n"
                                                       "[ad_type]: rewarded\n"
                                                       "[placement]: revive\n"
                                                       "[result]: success\n"
                                                       "[connection]: True\n");
        EXPECT_THAT(AnalyticsManager::DebugText(AdRevenuePaidEvent{}),
                    testing::HasSubstr("Type(s): AppsFlyer, Firebase\n"));

        AnalyticsManager::SendEvent(record);
        EXPECT_EQ(app.TimesLogged("Analytics Event Name: video_ads_available"), 1);
        // The record is sent again with debug mode still on, so only the log switch can keep the
        // count at 1. The switch goes back on before the count is read.
        Log::SetEnabled(false);
        AnalyticsManager::SendEvent(record);
        Log::SetEnabled(true);
        EXPECT_EQ(app.TimesLogged("Analytics Event Name: video_ads_available"), 1);
    });
}

TEST(AnalyticsManager, RunsOnDefaultsWithoutItsSettings) {
    Phone phone;
    phone.RemoveResource("Analytics System/Settings.json");
    phone.LaunchManagers([](App& app) {
        EXPECT_EQ(app.TimesLogged("\"Analytics System/Settings\" is missing"), 1);
        // Sent without debug settings: the record must still reach its service while nothing about
        // it is written to the log.
        AnalyticsManager::SendEvent(TutorialStepEvent{});
        EXPECT_EQ(app.TimesLogged("Analytics Event Name"), 0);
        EXPECT_EQ(app.analytics.reports.size(), 1u);
    });
}

TEST(AppMetricaProvider, SendsASkinUnlockAtOnceAndLeavesTheRestToItsBuffer) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        // Already active right after the launch: unlike the two revenue providers, this one does
        // not wait for consent.
        ASSERT_TRUE(app.analytics.appMetrica.has_value());
        EXPECT_EQ(app.analytics.appMetrica->apiKey, "local-placeholder-report-key");
        AnalyticsManager::SendEvent(LevelStartEvent{});
        AnalyticsManager::SendEvent(SkinUnlockEvent{});
        AnalyticsManager::SendEvent(AdRevenuePaidEvent{}); // not one of its records
        // The buffer is sent once, right after the skin unlock. The level start causes no such
        // call, and the revenue record does not appear at all.
        EXPECT_THAT(app.analytics.calls, ElementsAre("report level_start", "report skin_unlock", "send buffer"));
    });
}

// Both providers of ad revenue start once the consent dialogs are over, and only then.
TEST(RevenueProviders, StartAfterTheConsentDialogsAndReportAdRevenue) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        app.consent.isConsentRegion = false;
        // Sent while neither revenue provider is running; the check for an empty list further down
        // shows that it is dropped and not queued.
        AnalyticsManager::SendEvent(AdRevenuePaidEvent{});
        EXPECT_FALSE(app.analytics.devKey.has_value());
        EXPECT_EQ(app.analytics.dependencyChecks, 0);

        Zorvek::Tests::PassConsentAndLoadAds(app);
        EXPECT_EQ(app.analytics.devKey, "LocalPlaceholderKey000");
        // The key is handed to the service but must not show up in the log, even with debugging
        // on.
        EXPECT_EQ(app.TimesLogged("LocalPlaceholderKey000"), 0);
        EXPECT_EQ(app.analytics.isAttributionDebug, true);
        // Compared without regard to order or to other calls. The "attribution ad revenue" entry
        // is no sent record, as the list of revenues is still empty at this point.
        EXPECT_THAT(app.analytics.calls,
                    testing::IsSupersetOf({"attribution init", "attribution start", "attribution ad revenue"}));
        EXPECT_EQ(app.analytics.sessionTimeout, 300);
        EXPECT_EQ(app.analytics.isCollectionEnabled, true);
        EXPECT_EQ(Storage::Preferences().Get<std::string>(FirebaseAnalyticsManager::FirebaseDebugModeKey, ""), "true");
        EXPECT_THAT(app.analytics.adRevenues, IsEmpty()) << "the record before the start was not kept";

        AdRevenuePaidEvent revenue;
        revenue.AdUnitIdentifier = "unit";
        revenue.Currency = "USD";
        revenue.NetworkName = "Network";
        revenue.Value = 0.5;
        revenue.Location = "DE";
        // Leaves only what the next record causes, so that the count of one below is exact.
        app.analytics.typedEvents.clear();
        AnalyticsManager::SendEvent(revenue);

        ASSERT_EQ(app.analytics.adRevenues.size(), 1u);
        // The network name comes from the record, while the mediation name is the same for a
        // record that does not mention it: the provider supplies it.
        const AppsFlyerService::AdRevenue& logged = app.analytics.adRevenues[0];
        EXPECT_EQ(logged.monetizationNetwork, "Network");
        EXPECT_EQ(logged.mediationNetwork, "AppLovin MAX");
        EXPECT_EQ(logged.revenue, 0.5);
        EXPECT_EQ(logged.currency, "USD");
        // The attribution service gets no additional parameters; the purchase event below does
        // carry the ad unit and the location.
        EXPECT_THAT(logged.additionalParameters, IsEmpty());

        ASSERT_EQ(app.analytics.typedEvents.size(), 1u);
        const auto& purchase = app.analytics.typedEvents[0];
        EXPECT_EQ(purchase.name, FirebaseService::PurchaseEventName);
        using Value = std::variant<double, std::string>;
        // Copied into name and value pairs so that names, values, types and order can be compared
        // in one go.
        std::vector<std::pair<std::string, Value>> parameters;
        for (const auto& parameter : purchase.parameters)
            parameters.emplace_back(parameter.name, parameter.value);
        EXPECT_THAT(parameters, ElementsAre(Pair("adUnitIdentifier", Value("unit")), Pair("currency", Value("USD")),
                                            Pair("networkName", Value("Network")), Pair("value", Value(0.5)),
                                            Pair("location", Value("DE"))));
    });
}

TEST(RevenueProviders, KeepTheirDebugSwitchesOffWhileTheLogIsOff) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        app.consent.isConsentRegion = false;
        // Has to be off before the managers start, since the providers take their debug switches
        // from it at that time. This is why the test launches the engine alone. It goes back on
        // before the checks.
        Log::SetEnabled(false);
        app.StartManagers();
        Zorvek::Tests::PassConsentAndLoadAds(app);
        Log::SetEnabled(true);
        EXPECT_EQ(app.analytics.isAttributionDebug, false);
        EXPECT_EQ(Storage::Preferences().Get<std::string>(FirebaseAnalyticsManager::FirebaseDebugModeKey, ""), "false");
        EXPECT_EQ(Storage::Preferences().Get<std::string>(FirebaseAnalyticsManager::MeasurementDebugModeKey, ""),
                  "false");
    });
}

TEST(FirebaseProvider, ReceivesNothingWhenItsDependenciesAreMissing) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        app.ExpectError("Could not resolve all Firebase dependencies: UnavailableMissing");
        // Set before the managers start, so that the provider's check, made after consent, finds
        // it.
        app.analytics.dependencyStatus = FirebaseService::DependencyStatus::UnavailableMissing;
        app.consent.isConsentRegion = false;
        app.StartManagers();
        Zorvek::Tests::PassConsentAndLoadAds(app);
        EXPECT_EQ(app.TimesLogged("Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
        AnalyticsManager::SendEvent(AdRevenuePaidEvent{});
        EXPECT_THAT(app.analytics.typedEvents, IsEmpty());
        // A failure of one provider must not affect the other: the same record still reaches the
        // attribution service.
        EXPECT_EQ(app.analytics.adRevenues.size(), 1u);
    });
}

// However the service answers its check, the provider subscribes on the main thread, between frames.
TEST(FirebaseProvider, SubscribesOnTheMainThreadWhenTheCheckAnswersFromAWorker) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        app.analytics.answersFromWorker = true;
        app.consent.isConsentRegion = false;
        app.StartManagers();
        ASSERT_TRUE(Zorvek::Tests::AcceptGdprWindow(app));
        // Stops as soon as the check has been made, so that no further frame runs before the
        // record below is sent.
        ASSERT_TRUE(app.RunUntil([&app] { return app.analytics.dependencyChecks == 1; }));
        AnalyticsManager::SendEvent(AdRevenuePaidEvent{});
        // An answer has to wait for the next frame before the provider subscribes, so this record
        // finds no receiver.
        EXPECT_THAT(app.analytics.typedEvents, IsEmpty());
        app.Step();
        // Compares the thread that set the session timeout with the one running this test, which
        // is also the one that steps the frames.
        EXPECT_EQ(app.analytics.sessionTimeoutThread, std::this_thread::get_id());
        AnalyticsManager::SendEvent(AdRevenuePaidEvent{});
        // Exactly one: the record sent before the subscription is not delivered afterwards.
        EXPECT_EQ(app.analytics.typedEvents.size(), 1u);
    });
}

TEST(FacebookProvider, ActivatesOnceInitialisedAndStartsNoSecondInitialisation) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        // Leaves the initialisation pending until the test completes it by hand.
        app.analytics.facebookInitCompletes = false;
        app.StartManagers();
        app.Step();
        app.GoToBackground();
        // Coming back while the initialisation is pending must neither start another nor activate
        // anything yet.
        app.ReturnToForeground();
        EXPECT_EQ(app.analytics.facebookInits, 1);
        EXPECT_EQ(app.analytics.activations, 0);

        app.analytics.CompleteFacebookInit();
        // The activation is looked for only after a frame has run, not straight after the
        // completion.
        app.Step();
        EXPECT_EQ(app.analytics.activations, 1);
        app.GoToBackground();
        app.ReturnToForeground();
        EXPECT_EQ(app.analytics.facebookInits, 1);
        // Once initialised, a return to the foreground activates again, so the count is one for
        // the completion and one for the return, with still a single initialisation.
        EXPECT_EQ(app.analytics.activations, 2);
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::AnalyticsSystem
