/*
 * Keeps one pitch that each accepted play raises by a step and each frame lowers in proportion to
 * the time passed. Both changes go through SetCurrentPitch, which holds the bounds.
 */
#include "framework/Scripts/Systems/AudioSystem/CustomAudioPitchController.h"

#include "engine/core/Time.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"

#include <algorithm>

namespace Brantel::Scripts::Systems::AudioSystem {

void CustomAudioPitchController::OnStart() {
    SetCurrentPitch(authored.startPitch);
}

void CustomAudioPitchController::OnFrame() {
    SetCurrentPitch(currentPitch - authored.pitchDecrementSpeed * Time::Delta());
}

void CustomAudioPitchController::SetCurrentPitch(float pitch) {
    // Authored bounds the wrong way round would make clamp undefined.
    const auto [least, greatest] = std::minmax(authored.minPitch, authored.maxPitch);
    currentPitch = std::clamp(pitch, least, greatest);
}

void CustomAudioPitchController::PlayEffect() {
    const double now = Time::Now();
    if (!(now - lastPlayTime > authored.cooldown))
        return;
    lastPlayTime = now;
    if (authored.audioSource) {
        authored.audioSource->SetPitch(currentPitch);
        if (!AudioManager::IsMuted())
            authored.audioSource->PlayOneShot(authored.audioClip, authored.volume);
    }
    // Raised after the sound, so the first play has the start pitch. With the default values,
    // plays 0.06 s apart gain 0.05 and lose 0.03, a climb of 0.02 each time.
    SetCurrentPitch(currentPitch + authored.pitchIncrementStep);
}

} // namespace Brantel::Scripts::Systems::AudioSystem
