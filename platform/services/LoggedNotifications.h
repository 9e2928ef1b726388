// Local notifications on a desktop, which has nowhere to show them: each request is one line in the log.
#pragma once

#include "engine/services/LocalNotifications.h"

namespace Engine::Services {

class LoggedNotifications final : public LocalNotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
};

} // namespace Engine::Services
