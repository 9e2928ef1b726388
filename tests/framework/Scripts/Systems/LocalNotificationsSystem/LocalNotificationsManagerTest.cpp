/*
 * Checks when local notifications are shown, what they carry and when they are cancelled. A
 * reminder with adjustable delays goes to the manager, which turns it into one or more entries in
 * the fake phone's notification center, and the tests read the entries back. Times depend on the
 * phone's clock, so tests that compare exact times set it before the launch. The manager sets
 * itself up on first use, which also clears what is pending, so the order of calls matters in the
 * tests that add a notification of their own.
 */
#include "framework/Scripts/Systems/LocalNotificationsSystem/LocalNotificationsManager.h"

#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::LocalNotificationsSystem {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

// A notification whose timing each test can change through its fields. Left alone, it is shown
// once, three hours from now, with no repeats.
struct Reminder final : ILocalNotification {
    TimeSpan firstDelay = 3h;
    int repeats = 0;
    TimeSpan repeatDelay = 24h;

    std::string Title() const override { return "Your snake is hungry"; }
    std::string Body() const override { return "Come back for fruit"; }
    TimeSpan FirstDisplayDelay() const override { return firstDelay; }
    int RepeatTimes() const override { return repeats; }
    TimeSpan RepeatDelay() const override { return repeatDelay; }
};

// Takes the times in the order of scheduling, which lets a test compare a whole series at once.
std::vector<DateTime> FireTimes(const App& app) {
    std::vector<DateTime> times;
    for (const LocalNotification& notification : app.notifications.scheduled)
        times.push_back(notification.fireTime);
    return times;
}

struct Clamp {
    DateTime time;
    DateTime clamped;
};

// The day runs from 9:00 up to, but not including, 22:00. A time outside it gets the hour 9 and
// keeps its minutes: 3:25 becomes 9:25 the same day, while 22:40 becomes 9:40 the next day. The
// last row checks that moving to the next day also carries over the month and the year.
TEST(LocalNotificationsManager, DisplayTimesAreMovedIntoTheDay) {
    for (const Clamp& clamp : {
             Clamp{MakeDateTime(2027, 3, 14, 3, 25), MakeDateTime(2027, 3, 14, 9, 25)},
             Clamp{MakeDateTime(2027, 3, 14, 8, 59), MakeDateTime(2027, 3, 14, 9, 59)},
             Clamp{MakeDateTime(2027, 3, 14, 0, 0), MakeDateTime(2027, 3, 14, 9, 0)},
             Clamp{MakeDateTime(2027, 3, 14, 9, 0), MakeDateTime(2027, 3, 14, 9, 0)},
             Clamp{MakeDateTime(2027, 3, 14, 21, 59, 59), MakeDateTime(2027, 3, 14, 21, 59, 59)},
             Clamp{MakeDateTime(2027, 3, 14, 22, 0), MakeDateTime(2027, 3, 15, 9, 0)},
             Clamp{MakeDateTime(2027, 3, 14, 22, 40), MakeDateTime(2027, 3, 15, 9, 40)},
             Clamp{MakeDateTime(2027, 12, 31, 23, 5), MakeDateTime(2028, 1, 1, 9, 5)},
         }) {
        EXPECT_EQ(LocalNotificationsManager::ClampNotificationDisplayTime(clamp.time), clamp.clamped)
            << FormatDateTime(clamp.time);
    }
}

struct FirstDisplay {
    // Becomes part of the test's name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char* name;
    DateTime now;
    TimeSpan delay;
    DateTime shown;
};

class NotificationFirstDisplay : public testing::TestWithParam<FirstDisplay> {};

// Two rules apply in turn: the delay is raised to at least two hours, and the resulting time is
// then moved into the day. At 20:30 a delay of 30 minutes becomes two hours, which gives 22:30 and
// so 9:30 the next morning.
TEST_P(NotificationFirstDisplay, ComesNoSoonerThanTwoHoursAndInTheDay) {
    Phone phone;
    phone.now = GetParam().now;
    phone.LaunchManagers([](App& app) {
        Reminder reminder;
        reminder.firstDelay = GetParam().delay;
        LocalNotificationsManager::ScheduleNotification(reminder);
        EXPECT_THAT(FireTimes(app), ElementsAre(GetParam().shown));
    });
}

// The night row has a delay above the minimum, so it shows the move into the day alone: 1:15 and
// five hours make 6:15, which becomes 9:15.
INSTANTIATE_TEST_SUITE_P(Table, NotificationFirstDisplay,
                         testing::Values(FirstDisplay{"HalfAnHourBecomesTwoHours", MakeDateTime(2027, 3, 14, 9, 0),
                                                      30min, MakeDateTime(2027, 3, 14, 11, 0)},
                                         FirstDisplay{"ExactlyTwoHoursStands", MakeDateTime(2027, 3, 14, 12, 10), 7200s,
                                                      MakeDateTime(2027, 3, 14, 14, 10)},
                                         FirstDisplay{"LateEveningGoesToTheNextMorning",
                                                      MakeDateTime(2027, 3, 14, 20, 30), 30min,
                                                      MakeDateTime(2027, 3, 15, 9, 30)},
                                         FirstDisplay{"NightGoesToNineTheSameDay", MakeDateTime(2027, 3, 14, 1, 15), 5h,
                                                      MakeDateTime(2027, 3, 14, 9, 15)}),
                         [](const testing::TestParamInfo<FirstDisplay>& info) { return std::string(info.param.name); });

TEST(LocalNotificationsManager, RepeatsFollowOneAnotherEachMovedIntoTheDay) {
    Phone phone;
    phone.now = MakeDateTime(2027, 3, 14, 10, 0);
    phone.LaunchManagers([](App& app) {
        Reminder reminder;
        reminder.firstDelay = 4h;
        // Repeats come on top of the first display, so two of them make three notifications.
        reminder.repeats = 2;
        reminder.repeatDelay = 6h;
        LocalNotificationsManager::ScheduleNotification(reminder);
        // 14:00; 20:00; 2:00 the next day is moved to 9:00.
        EXPECT_THAT(FireTimes(app), ElementsAre(MakeDateTime(2027, 3, 14, 14, 0), MakeDateTime(2027, 3, 14, 20, 0),
                                                MakeDateTime(2027, 3, 15, 9, 0)));
        const LocalNotification& first = app.notifications.scheduled.front();
        EXPECT_EQ(first.channelId, "default_channel");
        EXPECT_EQ(first.title, "Your snake is hungry");
        EXPECT_EQ(first.body, "Come back for fruit");
        EXPECT_EQ(first.smallIcon, "small");
        EXPECT_EQ(first.largeIcon, "large");
        EXPECT_EQ(app.TimesLogged("Schedule Notification:\nTitle: Your snake is hungry\nBody: Come back for fruit\n"
                                  "Notification Display Time: 2027-03-14 14:00:00"),
                  1);
    });
}

TEST(LocalNotificationsManager, ARecordWithoutAPositiveFirstDelayIsSkipped) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        Reminder reminder;
        // Such delays are not raised to the two-hour minimum as short positive ones are; nothing
        // gets scheduled at all.
        for (const TimeSpan delay : {TimeSpan::zero(), TimeSpan(-5min)}) {
            reminder.firstDelay = delay;
            LocalNotificationsManager::ScheduleNotification(reminder);
        }
        EXPECT_THAT(app.notifications.scheduled, IsEmpty());
    });
}

TEST(LocalNotificationsManager, TheFirstUseSetsUpTheChannelAndClearsWhatAnEarlierRunLeft) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        app.Step();
        // Left by an earlier run, or by anything else in the app. (The game plans its own notifications on the first
        // trip to the background, which would be the first use.)
        app.notifications.Schedule({.channelId = "other", .title = "Old"});
        // Makes sure that there is something to clear, without which the checks below would prove
        // nothing.
        EXPECT_EQ(app.notifications.pending.size(), 1);

        LocalNotificationsManager::ScheduleNotification(Reminder{});
        ASSERT_EQ(app.notifications.channels.size(), 1);
        EXPECT_EQ(app.notifications.channels[0].id, "default_channel");
        EXPECT_EQ(app.notifications.channels[0].name, "Default Channel");
        EXPECT_EQ(app.notifications.channels[0].description, "Generic notifications");
        EXPECT_EQ(app.notifications.channels[0].importance, NotificationImportance::High);
        // The old entry is gone and the new one is there, so the clearing comes before the
        // scheduling. The other way round, the reminder would be cancelled too.
        ASSERT_EQ(app.notifications.pending.size(), 1);
        EXPECT_EQ(app.notifications.pending[0].title, "Your snake is hungry");
        EXPECT_EQ(app.TimesLogged("Cancel all notifications"), 1);
    });
}

TEST(LocalNotificationsManager, EveryReturnToTheFrontCancelsAllThatIsPending) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        // Scheduled first, because the manager's first use clears whatever is pending and would
        // take the foreign notification with it.
        LocalNotificationsManager::ScheduleNotification(Reminder{});
        app.notifications.Schedule({.channelId = "other", .title = "Not ours"});
        app.GoToBackground();
        // Both are still pending while the app is away, so the empty list below is the work of the
        // return.
        EXPECT_EQ(app.notifications.pending.size(), 2);
        app.ReturnToForeground();
        EXPECT_THAT(app.notifications.pending, IsEmpty());
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::LocalNotificationsSystem
