/*
 * Runs two looping music sources, a wind source and a separate source for one-shot effects.
 * Playing music swaps the active music source and fades one up while the other goes down; wind has
 * its own fade, tied to the game state. Both fades write through SetLevel, which records the level
 * and lets ApplyVolume decide what is heard. The mute switch and the music hold are separate flags
 * that ApplyMusicPause combines.
 */
#include "framework/Scripts/Systems/AudioSystem/AudioManagerBehaviour.h"

#include "engine/core/Time.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"

#include <algorithm>
#include <string>

namespace Brantel::Scripts::Systems::AudioSystem {

namespace {

constexpr float WindFadeSeconds = 0.3f;
constexpr float WindFadeInStartVolume = 0.125f;

} // namespace

void AudioManagerBehaviour::OnCreate() {
    thisAudioSource = Object().Add<AudioSource>();
    SceneObject& holder = Object().AddChild("Music Audio Sources");
    for (int index = 0; index < static_cast<int>(musicAudioSources.size()); ++index) {
        AudioSource& source = holder.AddChild("Music Audio Source " + std::to_string(index + 1)).Add<AudioSource>();
        source.loop = true;
        musicAudioSources[index] = source;
    }
    Source(WindIndex).clip = AudioManager::WindClip();
    SetLevel(WindIndex, 0);

    // Goes through SetIsMuted, so the restored switch is also announced and saved again; with
    // nothing saved, sound is on. The sources must exist by now, as ApplyVolume skips missing
    // ones.
    SetIsMuted(SaveManager::Load(BrantelSaveKeys::IsMuted, false));
    GameStateManager::OnGameStateChange.Add(this, &AudioManagerBehaviour::MuteWind);
}

void AudioManagerBehaviour::OnDestroy() {
    GameStateManager::OnGameStateChange.Remove(this, &AudioManagerBehaviour::MuteWind);
}

void AudioManagerBehaviour::SetIsMuted(bool value) {
    isMuted = value;
    // Fires after the flag is set, so a listener that asks IsMuted gets the new value, but before
    // the volumes are applied.
    AudioManager::OnAudioStateChange();
    if (!isMuted)
        levels.fill(DefaultMusicVolume);
    for (int index = 0; index < static_cast<int>(levels.size()); ++index)
        ApplyVolume(index);
    ApplyMusicPause();
    // An effect that is still sounding is cut off: switching the source off and on again ends its one-shots.
    if (isMuted && thisAudioSource) {
        thisAudioSource->SetEnabled(false);
        thisAudioSource->SetEnabled(true);
    }
    SaveManager::Save(BrantelSaveKeys::IsMuted, isMuted);
}

void AudioManagerBehaviour::PlaySfx(const AudioClip& audioClip, float volume) {
    if (isMuted || !audioClip || !thisAudioSource)
        return;
    thisAudioSource->PlayOneShot(audioClip, volume);
}

void AudioManagerBehaviour::PlayMusic(const AudioClip& clip, float fadeDuration) {
    if (!clip)
        return;
    // Flips between 0 and 1: the source that was silent becomes active, and the one that was
    // playing is faded out.
    activeMusicSourceIndex = 1 - activeMusicSourceIndex;
    AudioSource& active = Source(activeMusicSourceIndex);
    active.clip = clip;
    // Silenced before Play, so the new track does not begin at the level this source last had.
    SetLevel(activeMusicSourceIndex, 0);
    active.Play();
    // Play has just started the source, so a mute or a hold has to be applied to it again.
    ApplyMusicPause();
    StartRoutine(CrossFade(fadeDuration));
}

// Works on the sources that are the active one and the other at each step, so a fade that a newer one overtakes ends
// on the same sources as the newer one.
Routine AudioManagerBehaviour::CrossFade(float fadeDuration) {
    const float volume = DefaultMusicVolume;
    // A fade of no length is a cut, which a division by its length would never reach.
    if (!(fadeDuration > 0)) {
        SetLevel(activeMusicSourceIndex, volume);
        SetLevel(1 - activeMusicSourceIndex, 0);
        Source(1 - activeMusicSourceIndex).Stop();
        co_return;
    }
    float progress = 0;
    while (progress < 1) {
        progress += Time::Delta() / fadeDuration;
        // The last step usually overshoots, and the clamp makes it land on the full volume and on
        // 0. With a 2 s fade and 0.5 s frames, the first share is 0.25 and the levels are 0.125
        // and 0.375; they always add up to 0.5.
        const float share = std::clamp(progress, 0.0f, 1.0f);
        SetLevel(activeMusicSourceIndex, volume * share);
        SetLevel(1 - activeMusicSourceIndex, volume - volume * share);
        co_await NextFrame();
    }
    Source(1 - activeMusicSourceIndex).Stop();
}

void AudioManagerBehaviour::PauseMusic() {
    isMusicPaused = true;
    ApplyMusicPause();
}

void AudioManagerBehaviour::ResumeMusic() {
    isMusicPaused = false;
    ApplyMusicPause();
}

void AudioManagerBehaviour::PlayWind(bool isActive) {
    if (isMuted)
        return;
    // Ends the running fade first, since two fades would write the same level in turn.
    myCoroutine.Stop();
    myCoroutine = StartRoutine(FadeWind(isActive));
}

Routine AudioManagerBehaviour::FadeWind(bool isActive) {
    AudioSource& wind = Source(WindIndex);
    // A fade-out begins at the present level, so cutting a fade-in short causes no jump.
    float from = levels[WindIndex];
    float to = 0;
    if (isActive) {
        wind.Play();
        from = WindFadeInStartVolume;
        to = DefaultWindVolume;
    }
    float progress = 0;
    while (true) {
        // Leaving play ends the fade early. A fade-out still stops the source; a fade-in leaves it
        // running, so MuteWind can bring it back when play resumes.
        if (progress >= 1 || GameStateManager::CurrentState() != GameState::Game) {
            if (!isActive)
                wind.Stop();
            co_return;
        }
        progress += Time::Delta() / WindFadeSeconds;
        // Fading in, a first frame of 0.15 s gives progress 0.5 and a level of 0.125 + 0.5 * 0.125
        // = 0.1875.
        SetLevel(WindIndex, from + std::clamp(progress, 0.0f, 1.0f) * (to - from));
        co_await NextFrame();
    }
}

void AudioManagerBehaviour::StopWind() {
    if (isMuted)
        return;
    myCoroutine.Stop();
    SetLevel(WindIndex, 0);
    Source(WindIndex).Stop();
}

void AudioManagerBehaviour::SetWindClip(const AudioClip& clip) {
    AudioSource& wind = Source(WindIndex);
    const bool wasPlaying = wind.IsPlaying();
    wind.clip = clip;
    // Only a wind that was blowing starts again; otherwise the new clip waits for PlayWind.
    if (wasPlaying)
        wind.Play();
}

void AudioManagerBehaviour::MuteWind(GameState gameState) {
    // A stopped wind keeps its level, so entering play does not raise it.
    if (Source(WindIndex).IsPlaying())
        SetLevel(WindIndex, gameState == GameState::Game ? DefaultWindVolume : 0);
}

void AudioManagerBehaviour::SetLevel(int index, float level) {
    levels[index] = level;
    ApplyVolume(index);
}

void AudioManagerBehaviour::ApplyVolume(int index) {
    if (musicAudioSources[index])
        Source(index).SetVolume(isMuted ? 0 : levels[index]);
}

void AudioManagerBehaviour::ApplyMusicPause() {
    // Either reason is enough to hold: switching sound back on during an ad leaves the music held
    // until ResumeMusic.
    const bool hold = isMuted || isMusicPaused;
    // Wind is left out: a mute silences it through its volume alone.
    for (int index : {0, 1}) {
        if (!musicAudioSources[index])
            continue;
        if (hold)
            Source(index).Pause();
        else
            Source(index).UnPause();
    }
}

} // namespace Brantel::Scripts::Systems::AudioSystem
