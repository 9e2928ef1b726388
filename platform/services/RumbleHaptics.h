// Haptics on a desktop: a rumble on the first haptic device SDL finds (a game pad, a laptop's touch pad), and
// nothing where there is none.
#pragma once

#include "engine/services/Haptics.h"

struct _SDL_Haptic;

namespace Engine::Services {

class RumbleHaptics final : public Haptics {
public:
    RumbleHaptics();
    RumbleHaptics(const RumbleHaptics&) = delete;
    ~RumbleHaptics() override;

    void Play(HapticPreset preset) override;
    void Vibrate() override;

private:
    void Rumble(float strength, unsigned milliseconds);

    _SDL_Haptic* device = nullptr;
};

} // namespace Engine::Services
