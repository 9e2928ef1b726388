// Schedules the device's local notifications on one channel, never sooner than two hours from now and only between
// 9:00 and 21:59 local time, and cancels them all whenever the app comes back to the front.
#pragma once

#include "framework/Brantel.h"
#include "framework/Scripts/Systems/LocalNotificationsSystem/ILocalNotification.h"

namespace Brantel::Scripts::Systems::LocalNotificationsSystem {

class LocalNotificationsManager {
public:
    static constexpr const char* DefaultChannelId = "default_channel";
    static constexpr int MinAcceptedFirstNotificationDelayInSeconds = 7200;
    static constexpr int MinAcceptableHour = 9;
    static constexpr int MaxAcceptableHour = 21;

    // Every notification of the app, scheduled or on show, this class's or not.
    static void CancelAllNotifications();
    // The first display and each repeat, each moved into the accepted hours. A record whose first delay is not
    // positive is skipped.
    static void ScheduleNotification(const ILocalNotification& notification);
    // Moves a time before 9:00 to the same minute at 9 and after, and one from 22:00 on to 9 the next morning.
    static DateTime ClampNotificationDisplayTime(DateTime time);
    static void LogNotification(const ILocalNotification& notification, DateTime displayTime);
    static void ScheduleAndroidNotification(const std::string& title, const std::string& body, DateTime displayTime);

private:
    // Runs once, on the first use of the class: what an earlier run left pending goes, the return to the front
    // cancels from now on, and the channel is there.
    static void SetUpOnFirstUse();
    static void SetupChannel();

    static inline bool isSetUp = false;
};

} // namespace Brantel::Scripts::Systems::LocalNotificationsSystem
