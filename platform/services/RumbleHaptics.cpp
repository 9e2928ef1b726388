/*
 * Turns presets into a strength and a duration and plays them as a rumble on one SDL device. The
 * constructor settles on the first device that can rumble and the destructor gives it back. Play
 * and Vibrate both go through Rumble, which does nothing without a device, so neither has to check
 * for one.
 */
#include "platform/services/RumbleHaptics.h"

#include <SDL.h>

namespace Engine::Services {

namespace {

struct Buzz {
    float strength;        // 0..1
    unsigned milliseconds; // how long the motor runs
};

// Rough likenesses of a phone's presets: impacts are one short knock of their weight, outcomes a longer hum.
Buzz BuzzOf(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection:
        return {0.2f, 15};
    case HapticPreset::Success:
        return {0.5f, 120};
    case HapticPreset::Warning:
        return {0.7f, 150};
    case HapticPreset::Failure:
        return {0.9f, 200};
    case HapticPreset::LightImpact:
        return {0.3f, 20};
    case HapticPreset::MediumImpact:
        return {0.55f, 30};
    case HapticPreset::HeavyImpact:
        return {0.8f, 40};
    case HapticPreset::RigidImpact:
        return {1.0f, 15};
    case HapticPreset::SoftImpact:
        return {0.4f, 50};
    // Ends in the zero duration below, which Rumble drops without calling SDL.
    case HapticPreset::None:
        break;
    }
    return {0, 0};
}

constexpr unsigned PlainVibrationMilliseconds = 500;

} // namespace

RumbleHaptics::RumbleHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return;
    for (int index = 0; index < SDL_NumHaptics() && !device; ++index) {
        device = SDL_HapticOpen(index);
        // A device may open and still be unable to rumble. It is closed and the pointer cleared,
        // which also lets the loop go on to the next index.
        if (device && SDL_HapticRumbleInit(device) != 0) {
            SDL_HapticClose(device);
            device = nullptr;
        }
    }
}

RumbleHaptics::~RumbleHaptics() {
    // The device has to be closed while the haptic subsystem is still up.
    if (device)
        SDL_HapticClose(device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleHaptics::Play(HapticPreset preset) {
    const Buzz buzz = BuzzOf(preset);
    Rumble(buzz.strength, buzz.milliseconds);
}

void RumbleHaptics::Vibrate() {
    Rumble(1, PlainVibrationMilliseconds);
}

void RumbleHaptics::Rumble(float strength, unsigned milliseconds) {
    if (device && milliseconds > 0)
        SDL_HapticRumblePlay(device, strength, milliseconds);
}

} // namespace Engine::Services
