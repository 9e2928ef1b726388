// The player's haptics switch, kept across launches, and the haptic feedback it lets through.
#pragma once

#include "engine/core/Signal.h"
#include "engine/services/Haptics.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::VibrationSystem {

class VibrationManager {
public:
    static void Initialize();

    static bool CanVibrate() { return canVibrate; }
    // Announces and saves the switch, also when it did not change.
    static void SetCanVibrate(bool value);

    // Plays the preset once while the switch is on.
    static void Vibrate(HapticPreset preset);
    // One plain vibration of the device, whatever the switch says.
    static void AndroidManifestTrigger();

    static inline Signal<> OnVibrationStateChange;

private:
    static inline bool canVibrate = true;
};

} // namespace Brantel::Scripts::Systems::VibrationSystem
