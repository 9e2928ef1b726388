// The game's one way to sound: a mute switch kept across launches, one-shot effects, music that cross-fades from track
// to track, and the wind that blows while the snake sprints. The sources live on a companion under the persistent
// holder, so music plays on across scene loads.
#pragma once

#include "engine/audio/SoundOutput.h"
#include "engine/core/Signal.h"
#include "framework/Brantel.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManagerBehaviour.h"

namespace Brantel::Scripts::Systems::AudioSystem {

class AudioManager {
public:
    // Creates the companion, which restores the mute switch.
    static void Initialize();

    static bool IsMuted();
    static void Mute();
    static void UnMute();

    // Once, at `volume` times the effects' level, unless muted or the clip is empty.
    static void PlaySfx(const AudioClip& audioClip, float volume);
    // Cross-fades from the track that plays to `clip` over `fadeDuration` seconds of game time; an empty clip changes
    // nothing.
    static void PlayMusic(const AudioClip& clip, float fadeDuration);
    // Holds the music, as for an ad, and lets it go on where it was. While muted it stays silent either way.
    // Music is held while an ad is on screen.
    static void PauseMusic();
    static bool IsMusicPaused();
    static void ResumeMusic();

    // Fades the wind in or out over 0.3 s; ignored while muted.
    static void PlayWind(bool isActive);
    // Silences and stops the wind at once; ignored while muted.
    static void StopWind();

    // The clip the wind plays. The framework knows no game: the game hands its clip over when it loads its sounds.
    static void SetWindClip(const AudioClip& clip);
    static const AudioClip& WindClip() { return windClip; }

    // Whenever the mute switch is set.
    static inline Signal<> OnAudioStateChange;

private:
    static inline Ref<AudioManagerBehaviour> audioManagerBehaviour;
    static inline AudioClip windClip;
};

} // namespace Brantel::Scripts::Systems::AudioSystem
