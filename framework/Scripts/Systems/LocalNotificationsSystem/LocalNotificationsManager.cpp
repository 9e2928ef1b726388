/*
 * Turns one notification record into a series of scheduled displays, each moved into the accepted
 * hours. The public calls that reach the device's service go through SetUpOnFirstUse first, so the
 * channel exists before anything is posted to it, and the initial cancelling cannot wipe what the
 * same call is about to schedule.
 */
#include "framework/Scripts/Systems/LocalNotificationsSystem/LocalNotificationsManager.h"

#include "engine/core/Log.h"
#include "engine/services/LocalNotifications.h"
#include "framework/Scripts/Systems/OfflineSystem/OfflineManager.h"

namespace Brantel::Scripts::Systems::LocalNotificationsSystem {

namespace {

constexpr const char* SmallIcon = "small";
constexpr const char* LargeIcon = "large";

} // namespace

void LocalNotificationsManager::SetUpOnFirstUse() {
    if (isSetUp)
        return;
    // Set before the work below, because CancelAllNotifications calls this method again and would
    // otherwise recurse without end.
    isSetUp = true;
    CancelAllNotifications();
    OfflineManager::OnReturnToOnline.Add(&CancelAllNotifications);
    SetupChannel();
}

void LocalNotificationsManager::SetupChannel() {
    LocalNotifications::Current().RegisterChannel({
        .id = DefaultChannelId,
        .name = "Default Channel",
        .description = "Generic notifications",
        .importance = NotificationImportance::High,
    });
}

void LocalNotificationsManager::CancelAllNotifications() {
    SetUpOnFirstUse();
    Log::Info("Cancel all notifications");
    LocalNotifications::Current().CancelAll();
}

void LocalNotificationsManager::ScheduleNotification(const ILocalNotification& notification) {
    SetUpOnFirstUse();
    if (notification.FirstDisplayDelay() <= TimeSpan::zero())
        return;
    const TimeSpan soonest = std::chrono::seconds(MinAcceptedFirstNotificationDelayInSeconds);
    // A delay of 30 minutes is raised to two hours; asked for at 21:30, that gives 23:30, which
    // the clamp moves to 9:30 the next day.
    const DateTime first = WallClock::Now() + std::max(notification.FirstDisplayDelay(), soonest);
    DateTime displayTime = ClampNotificationDisplayTime(first);
    // The first display is number 0, so 2 repeats give three displays.
    for (int display = 0; display <= notification.RepeatTimes(); ++display) {
        // Repeats count from the previous display after its clamping, so a shift carries on. From
        // 10:15 with a delay of 12 hours, 22:15 becomes 9:15 the next day, and the following
        // repeat starts from there.
        if (display > 0)
            displayTime = ClampNotificationDisplayTime(displayTime + notification.RepeatDelay());
        LogNotification(notification, displayTime);
        ScheduleAndroidNotification(notification.Title(), notification.Body(), displayTime);
    }
}

// Adds whole hours only, which keeps the minutes: 6:20 gains 3 hours and becomes 9:20. Only the
// hour is compared, so 21:59 stays.
DateTime LocalNotificationsManager::ClampNotificationDisplayTime(DateTime time) {
    if (const int hour = HourOf(time); hour < MinAcceptableHour)
        time += std::chrono::hours(MinAcceptableHour - hour);
    // 24 hours on to the same hour, then back to 9: 22:40 becomes 9:40 the next day.
    if (const int hour = HourOf(time); hour > MaxAcceptableHour)
        time += std::chrono::hours(24 + MinAcceptableHour - hour);
    return time;
}

void LocalNotificationsManager::LogNotification(const ILocalNotification& notification, DateTime displayTime) {
    Log::Info("Schedule Notification:\nTitle: {}\nBody: {}\nNotification Display Time: {}", notification.Title(),
              notification.Body(), FormatDateTime(displayTime));
}

void LocalNotificationsManager::ScheduleAndroidNotification(const std::string& title, const std::string& body,
                                                            DateTime displayTime) {
    SetUpOnFirstUse();
    LocalNotifications::Current().Schedule({
        .channelId = DefaultChannelId,
        .title = title,
        .body = body,
        .smallIcon = SmallIcon,
        .largeIcon = LargeIcon,
        .fireTime = displayTime,
    });
}

} // namespace Brantel::Scripts::Systems::LocalNotificationsSystem
