// Plays a pickup sound whose pitch climbs with each quick repeat and sinks back as time passes, so a run of fruit
// sounds like a rising scale.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "framework/Brantel.h"

#include <limits>

namespace Brantel::Scripts::Systems::AudioSystem {

class CustomAudioPitchController : public Behaviour {
public:
    struct Authored {
        Ref<AudioSource> audioSource;
        AudioClip audioClip;
        float volume = 1;
        float startPitch = 1;
        float minPitch = 1;
        float maxPitch = 2;
        float pitchIncrementStep = 0.05f;
        float pitchDecrementSpeed = 0.5f; // a second
        float cooldown = 0.05f;           // seconds of game time
    };

    explicit CustomAudioPitchController(Authored authored) : authored(std::move(authored)) {}

    // Plays at the present pitch, then raises it, unless the last play was within the cooldown. Muted, the pitch
    // still climbs.
    void PlayEffect();

    float CurrentPitch() const { return currentPitch; }
    // Held between the least and the greatest pitch.
    void SetCurrentPitch(float pitch);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Authored authored;
    // The first play is never within the cooldown, however soon after the launch it comes.
    double lastPlayTime = -std::numeric_limits<double>::infinity();
    float currentPitch = 1;
};

} // namespace Brantel::Scripts::Systems::AudioSystem
