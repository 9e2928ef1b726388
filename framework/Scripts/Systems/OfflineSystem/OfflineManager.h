// Turns the app leaving and regaining the front into two events, remembers on the device when it last left, and
// measures each absence. "Offline" means out of the foreground; it has nothing to do with the network.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Brantel.h"
#include "framework/Scripts/Systems/OfflineSystem/OfflineManagerBehaviour.h"
#include "framework/Scripts/Systems/OfflineSystem/OfflineSettings.h"

namespace Brantel::Scripts::Systems::OfflineSystem {

class OfflineManager {
public:
    static void Initialize();

    // Saves the moment of leaving, then announces it.
    static void ProcessGoToOfflineAction();
    // Measures the time since the saved moment of leaving, then announces the return. Run at launch and on every
    // return.
    static void CheckOfflineThreshold();
    // Forgets the moment of leaving, and that the threshold was passed.
    static void ResetLastTimeOnline();

    // Set once an absence reached the settings' minimum; only ResetLastTimeOnline clears it.
    static bool IsOfflineThresholdPassed() { return isOfflineThresholdPassed; }
    // The last absence as a share of the settings' maximum, 0..1.
    static float OfflineTimeRate() { return offlineTimeRate; }
    // The last absence, in seconds.
    static float OfflineTime() { return offlineTime; }

    // The current local time in the unit saved under "RVK_LTO": seconds since the start of the year 1.
    static double NowInSeconds();

    static inline Signal<> OnGoToOffline;
    static inline Signal<> OnOfflineThresholdPassed;
    static inline Signal<> OnReturnToOnline;

private:
    static inline OfflineSettings settings;
    static inline double lastTimeOnline = 0;
    static inline bool isOfflineThresholdPassed = false;
    static inline float offlineTimeRate = 0;
    static inline float offlineTime = 0;
    static inline Ref<OfflineManagerBehaviour> companion;
};

} // namespace Brantel::Scripts::Systems::OfflineSystem
