// Each time the game leaves the front it plans a week of notifications that invite the player back, one a day at a
// set time: first those about the player's own situation, then general ones. The plan is dropped on return.
#pragma once

#include "engine/core/DateTime.h"
#include "framework/Scripts/Systems/LocalNotificationsSystem/ILocalNotification.h"
#include "game/Zorvek.h"

#include <array>
#include <string>
#include <vector>

namespace Zorvek::Scripts::Game::Notifications {

class Notification final : public ILocalNotification {
public:
    std::string Title() const override { return title; }
    std::string Body() const override { return body; }
    int RepeatTimes() const override { return repeatTimes; }
    TimeSpan RepeatDelay() const override { return repeatDelay; }
    TimeSpan FirstDisplayDelay() const override { return firstDisplayDelay; }

    std::string title;
    std::string body;
    int repeatTimes = 0;
    TimeSpan repeatDelay{};
    TimeSpan firstDisplayDelay{};
};

class GameNotificationsManager {
public:
    static constexpr int SlotCount = 7;
    // The general texts beyond this many have no emoji of their own and are left out.
    static constexpr int MaxDefaultNotifications = 3;

    static void Initialize();
    static void ClearNotifications();
    static void CalculateNotifications();
    // One day when the first slot is less than two hours away or already past today; none otherwise.
    static TimeSpan CalculateExtraTime();
    static void PushNotification(const std::string& tittle, const std::string& body, TimeSpan timeTarget,
                                 TimeSpan extraTime);

    // Planned since the game last left the front.
    static inline std::vector<Notification> Notifications;
    // For each slot, days from today plus the time of day.
    static inline const std::array<TimeSpan, SlotCount> TimesForNotifications = {
        std::chrono::days(0) + std::chrono::hours(19) + std::chrono::minutes(20),
        std::chrono::days(1) + std::chrono::hours(15) + std::chrono::minutes(10),
        std::chrono::days(2) + std::chrono::hours(20) + std::chrono::minutes(0),
        std::chrono::days(3) + std::chrono::hours(11) + std::chrono::minutes(30),
        std::chrono::days(4) + std::chrono::hours(18) + std::chrono::minutes(40),
        std::chrono::days(5) + std::chrono::hours(11) + std::chrono::minutes(40),
        std::chrono::days(6) + std::chrono::hours(18) + std::chrono::minutes(45),
    };
};

} // namespace Zorvek::Scripts::Game::Notifications
