/*
 * Forwards static calls to the one AudioManagerBehaviour that Initialize creates and that holds
 * the sources and the sound state. Each call checks the reference first, so before Initialize, or
 * once the companion is gone, commands do nothing and both queries answer false. The wind clip is
 * the exception: it is also kept here.
 */
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"

#include "framework/Scripts/Systems/BrantelCore.h"

namespace Brantel::Scripts::Systems::AudioSystem {

void AudioManager::Initialize() {
    audioManagerBehaviour = BrantelCore::InitializeManagerBehaviour<AudioManagerBehaviour>();
}

bool AudioManager::IsMuted() {
    return audioManagerBehaviour && audioManagerBehaviour->IsMuted();
}

void AudioManager::Mute() {
    if (audioManagerBehaviour)
        audioManagerBehaviour->SetIsMuted(true);
}

void AudioManager::UnMute() {
    if (audioManagerBehaviour)
        audioManagerBehaviour->SetIsMuted(false);
}

void AudioManager::PlaySfx(const AudioClip& audioClip, float volume) {
    if (audioManagerBehaviour)
        audioManagerBehaviour->PlaySfx(audioClip, volume);
}

void AudioManager::PlayMusic(const AudioClip& clip, float fadeDuration) {
    if (audioManagerBehaviour)
        audioManagerBehaviour->PlayMusic(clip, fadeDuration);
}

void AudioManager::PauseMusic() {
    if (audioManagerBehaviour)
        audioManagerBehaviour->PauseMusic();
}

bool AudioManager::IsMusicPaused() {
    return audioManagerBehaviour && audioManagerBehaviour->IsMusicPaused();
}

void AudioManager::ResumeMusic() {
    if (audioManagerBehaviour)
        audioManagerBehaviour->ResumeMusic();
}

void AudioManager::PlayWind(bool isActive) {
    if (audioManagerBehaviour)
        audioManagerBehaviour->PlayWind(isActive);
}

void AudioManager::StopWind() {
    if (audioManagerBehaviour)
        audioManagerBehaviour->StopWind();
}

void AudioManager::SetWindClip(const AudioClip& clip) {
    // Stored even without a companion, because the companion reads WindClip when it is created.
    // The game may thus hand over its clip before or after Initialize.
    windClip = clip;
    if (audioManagerBehaviour)
        audioManagerBehaviour->SetWindClip(clip);
}

} // namespace Brantel::Scripts::Systems::AudioSystem
