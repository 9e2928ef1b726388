// Notifications that the device shows at a set time while the game is away. The device keeps them, not the game.
#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace Engine {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string body;
    // Names of the app's icon pictures.
    std::string smallIcon;
    std::string largeIcon;
    // Local wall-clock time.
    DateTime fireTime{};
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // The notification service of the running application. Throws when there is none.
    static LocalNotifications& Current();
    static void SetCurrent(LocalNotifications* service);

    // Registering a channel again replaces it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Every notification of the app: those still to come and those on show, whoever scheduled them.
    virtual void CancelAll() = 0;
};

} // namespace Engine
