// What the game hands over to be shown while it is away: a text, when to show it first, and how often again.
#pragma once

#include "engine/core/DateTime.h"
#include "framework/Brantel.h"

#include <string>

namespace Brantel::Scripts::Systems::LocalNotificationsSystem {

class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;

    virtual std::string Title() const = 0;
    virtual std::string Body() const = 0;
    // From now to the first display.
    virtual TimeSpan FirstDisplayDelay() const = 0;
    // Displays after the first one.
    virtual int RepeatTimes() const = 0;
    // Between two displays.
    virtual TimeSpan RepeatDelay() const = 0;
};

} // namespace Brantel::Scripts::Systems::LocalNotificationsSystem
