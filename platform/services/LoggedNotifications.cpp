/*
 * Writes each request to the log and keeps nothing, so the calls do not depend on each other:
 * Schedule does not ask whether its channel was registered, and CancelAll has no list to clear.
 */
#include "platform/services/LoggedNotifications.h"

#include "engine/core/Log.h"

namespace Engine::Services {

void LoggedNotifications::RegisterChannel(const NotificationChannel& channel) {
    Log::Info("Notifications: channel \"{}\" ({}) registered", channel.id, channel.name);
}

void LoggedNotifications::Schedule(const LocalNotification& notification) {
    Log::Info("Notifications: \"{}\" on \"{}\" at {}: {}", notification.title, notification.channelId,
              FormatDateTime(notification.fireTime), notification.body);
}

void LoggedNotifications::CancelAll() {
    Log::Info("Notifications: all cancelled");
}

} // namespace Engine::Services
