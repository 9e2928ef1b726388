/*
 * Checks how the time a player spends away is measured, compared with a threshold and announced.
 * Leaving the app saves the moment, and the next launch or return to the front subtracts it from
 * the current time. The tests therefore move the phone's clock between launches, or the device's
 * clock within one, and the same phone object carries the saved moment across. Counters for the
 * three events are shared by the tests and reset whenever a test begins to listen.
 */
#include "framework/Scripts/Systems/OfflineSystem/OfflineManager.h"

#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::OfflineSystem {
namespace {

using namespace std::chrono_literals;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

// A minute away passes the threshold; ten minutes are a full rate.
void UseShortThresholds(Phone& phone) {
    phone.ReplaceResource("Offline System/Settings.json", R"({"minDeltaSeconds": 60, "maxDeltaSeconds": 600})");
}

struct Heard {
    int returns = 0;
    int thresholds = 0;
    int departures = 0;
};
Heard heard;

// Called before the managers start, it also counts the return announced by the launch; called
// after, it leaves that one out.
void Listen() {
    heard = {};
    OfflineManager::OnReturnToOnline.Add([] { ++heard.returns; });
    OfflineManager::OnOfflineThresholdPassed.Add([] { ++heard.thresholds; });
    OfflineManager::OnGoToOffline.Add([] { ++heard.departures; });
}

TEST(OfflineManager, AFirstLaunchMeasuresNoAbsenceAndAnnouncesOneReturn) {
    Phone phone;
    UseShortThresholds(phone);
    phone.LaunchEngine([](App& app) {
        Listen();
        app.StartManagers();
        EXPECT_EQ(heard.returns, 1);
        EXPECT_EQ(heard.thresholds, 0);
        EXPECT_EQ(OfflineManager::OfflineTime(), 0);
        EXPECT_FALSE(OfflineManager::IsOfflineThresholdPassed());
        // Only leaving writes the moment.
        EXPECT_FALSE(SaveManager::Exists(BrantelSaveKeys::LastTimeOnline));
    });
}

// One time away and what the next launch should make of it. The rate is the time away divided by
// the 600-second maximum, kept between 0 and 1: 60 seconds give 0.1, and three hours stop at 1.
struct Absence {
    const char* name;
    std::chrono::seconds away;
    bool passes;
    float rate;
};

class OfflineAbsence : public testing::TestWithParam<Absence> {};

// The app runs a frame, is closed as a player closes it, which is a going offline, and is started again later.
TEST_P(OfflineAbsence, IsMeasuredAtTheNextLaunch) {
    Phone phone;
    UseShortThresholds(phone);
    // This first launch is there to save the moment of leaving, from which the second one
    // measures.
    phone.LaunchManagers([](App& app) { app.Step(); });
    phone.now += GetParam().away;
    phone.LaunchEngine([](App& app) {
        Listen();
        app.StartManagers();
        // The time itself is not clamped: a clock set back by 30 seconds gives -30 here, though
        // the rate is 0.
        EXPECT_FLOAT_EQ(OfflineManager::OfflineTime(), static_cast<float>(GetParam().away.count()));
        // The threshold is inclusive: 59 seconds fall short of it and exactly 60 pass.
        EXPECT_EQ(OfflineManager::IsOfflineThresholdPassed(), GetParam().passes);
        EXPECT_EQ(heard.thresholds, GetParam().passes ? 1 : 0);
        EXPECT_EQ(heard.returns, 1);
        EXPECT_FLOAT_EQ(OfflineManager::OfflineTimeRate(), GetParam().rate);
    });
}

INSTANTIATE_TEST_SUITE_P(Table, OfflineAbsence,
                         testing::Values(Absence{"JustShort", 59s, false, 59.0f / 600},
                                         Absence{"ExactlyTheMinimum", 60s, true, 0.1f},
                                         Absence{"LongerThanTheMaximum", 3h, true, 1},
                                         Absence{"ClockSetBack", -30s, false, 0}),
                         [](const testing::TestParamInfo<Absence>& info) { return std::string(info.param.name); });

TEST(OfflineManager, EachTripToTheBackgroundIsHeardTwiceAndAPassedThresholdStaysPassed) {
    Phone phone;
    UseShortThresholds(phone);
    phone.LaunchEngine([](App& app) {
        app.StartManagers();
        app.Step();
        Listen();

        app.GoToBackground();
        // One trip raises the event twice, so a subscriber must bear being called again for the
        // same departure.
        EXPECT_EQ(heard.departures, 2);
        EXPECT_DOUBLE_EQ(SaveManager::Load(BrantelSaveKeys::LastTimeOnline, 0.0), OfflineManager::NowInSeconds());
        app.device.now += 2min;
        app.ReturnToForeground();
        EXPECT_EQ(heard.returns, 2);
        EXPECT_EQ(heard.thresholds, 2);
        EXPECT_NEAR(OfflineManager::OfflineTime(), 120, 0.1);

        app.GoToBackground();
        app.device.now += 5s;
        app.ReturnToForeground();
        EXPECT_NEAR(OfflineManager::OfflineTime(), 5, 0.1);
        EXPECT_TRUE(OfflineManager::IsOfflineThresholdPassed());
        // Five seconds are below the threshold, yet the flag from the first trip still stands, so
        // both notices of this return announce it again: 2 + 2 = 4.
        EXPECT_EQ(heard.thresholds, 4);

        // The reset clears both the flag and the saved moment.
        OfflineManager::ResetLastTimeOnline();
        EXPECT_FALSE(OfflineManager::IsOfflineThresholdPassed());
        EXPECT_FALSE(SaveManager::Exists(BrantelSaveKeys::LastTimeOnline));
    });
}

TEST(OfflineManager, AnAppKilledInTheBackgroundMeasuresFromWhenItLeft) {
    Phone phone;
    UseShortThresholds(phone);
    phone.LaunchManagers([](App& app) {
        app.Step();
        app.GoToBackground();
        // The kill comes after the app has gone to the background, so the moment of leaving is
        // already saved.
        app.Kill();
    });
    phone.now += 10min;
    phone.LaunchManagers([](App&) {
        // The launch took two frames, which the kill kept from the clock.
        EXPECT_NEAR(OfflineManager::OfflineTime(), 600 - 2.0 / 60, 0.01);
        EXPECT_TRUE(OfflineManager::IsOfflineThresholdPassed());
    });
}

TEST(OfflineManager, WithoutItsSettingsItSaysSoAndTheLaunchGoesOn) {
    Phone phone;
    // The file stays away for the second launch as well, which is how the defaults come to be
    // tested there.
    phone.RemoveResource("Offline System/Settings.json");
    phone.LaunchManagers([](App& app) {
        EXPECT_EQ(app.TimesLogged("\"Offline System/Settings\" is missing"), 1);
        EXPECT_NE(app.Find("Systems Managers Behaviours/Offline Manager Behaviour"), nullptr);
        // Launch functions that run later still ran.
        EXPECT_NE(app.Find("Pools"), nullptr);
    });
    // Half an hour would be far past the one-minute threshold the other tests use, but is short of
    // the default one.
    phone.now += 30min;
    phone.LaunchManagers([](App&) {
        // The defaults count an hour as the threshold.
        EXPECT_FALSE(OfflineManager::IsOfflineThresholdPassed());
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::OfflineSystem
