// The texts of the notifications that invite the player back.
#pragma once

#include "engine/resources/Data.h"
#include "game/Zorvek.h"

#include <string>
#include <vector>

namespace Zorvek::Scripts::Game {

// The order of the general texts matters: the planner pairs each with the emoji at the same index,
// and closes the first with "!!!" and the others with "?".
class NotificationsSettings {
public:
    // The body is kept without its ending, since the planner adds a space, an emoji and the
    // closing marks to it.
    class NotificationData {
    public:
        const std::string& Title() const { return title; }
        const std::string& Body() const { return body; }

        // The quoted names identify the fields to the visitor, so they must stay in step with the
        // stored data even if a member is renamed. Taking self by deduced reference lets one list
        // serve const and mutable objects alike.
        static void Fields(auto& self, auto field) {
            field("title", self.title);
            field("body", self.body);
        }

    private:
        std::string title;
        std::string body;
    };

    const NotificationData& UnlockNewSkinNotification() const { return unlockNewSkinNotification; }
    const NotificationData& DailyTaskAvailableNotification() const { return dailyTaskAvailableNotification; }
    const NotificationData& MoveUpLeaderboardNotification() const { return moveUpLeaderboardNotification; }
    // At most three.
    const std::vector<NotificationData>& DefaultNotifications() const { return defaultNotifications; }

    static void Fields(auto& self, auto field) {
        field("unlockNewSkinNotification", self.unlockNewSkinNotification);
        field("dailyTaskAvailableNotification", self.dailyTaskAvailableNotification);
        field("moveUpLeaderboardNotification", self.moveUpLeaderboardNotification);
        field("defaultNotifications", self.defaultNotifications);
    }

private:
    NotificationData unlockNewSkinNotification;
    NotificationData dailyTaskAvailableNotification;
    NotificationData moveUpLeaderboardNotification;
    std::vector<NotificationData> defaultNotifications;
};

} // namespace Zorvek::Scripts::Game
