// The device's haptic feedback: short preset buzzes for touches and outcomes, and one plain vibration.
#pragma once

namespace Engine {

// The kinds of feedback a phone's haptics offer. The numbers are those the settings and saved data use.
enum class HapticPreset {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

class Haptics {
public:
    virtual ~Haptics() = default;

    // The haptics of the running application. Throws when there are none.
    static Haptics& Current();
    static void SetCurrent(Haptics* haptics);

    // Once; a device without haptics does nothing.
    virtual void Play(HapticPreset preset) = 0;
    // The device's plain vibration, about half a second.
    virtual void Vibrate() = 0;
};

} // namespace Engine
