// Outside services that do nothing but note what they were asked, so that a test can tell what a phone was told.
#pragma once

#include "engine/services/Haptics.h"
#include "engine/services/LocalNotifications.h"

#include <vector>

namespace Zorvek::Tests {

using namespace Engine;

class RecordedHaptics final : public Haptics {
public:
    void Play(HapticPreset preset) override { played.push_back(preset); }
    void Vibrate() override { ++plainVibrations; }

    std::vector<HapticPreset> played;
    int plainVibrations = 0;
};

// Behaves as a phone's service: what is cancelled is no longer pending.
class RecordedNotifications final : public LocalNotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const LocalNotification& notification) override {
        pending.push_back(notification);
        scheduled.push_back(notification);
    }
    void CancelAll() override {
        pending.clear();
        ++cancellations;
    }

    std::vector<NotificationChannel> channels;
    // Every notification scheduled in this launch, in order, and those of them not cancelled since.
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> pending;
    int cancellations = 0;
};

} // namespace Zorvek::Tests
