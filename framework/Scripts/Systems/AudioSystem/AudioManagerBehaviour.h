// The audio manager's companion: it holds the sources and runs the fades.
//
// Each source has a level, the volume it has while sound is on, which fades change; what is heard is that level, or
// nothing while muted. So a fade, a pause or a resume that comes during a mute is kept in the levels and heard only
// once sound is back on.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "framework/Brantel.h"
#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"

#include <array>

namespace Brantel::Scripts::Systems::AudioSystem {

class AudioManagerBehaviour : public Behaviour {
public:
    static constexpr float DefaultMusicVolume = 0.5f;
    static constexpr float DefaultWindVolume = 0.25f;

    bool IsMuted() const { return isMuted; }
    bool IsMusicPaused() const { return isMusicPaused; }
    // Announces and saves the switch, and puts every source's volume and pause to match.
    void SetIsMuted(bool value);

    void PlaySfx(const AudioClip& audioClip, float volume);
    void PlayMusic(const AudioClip& clip, float fadeDuration);
    void PauseMusic();
    void ResumeMusic();
    void PlayWind(bool isActive);
    void StopWind();
    void SetWindClip(const AudioClip& clip);

    // Quiets the wind outside play and brings it back in play.
    void MuteWind(GameState gameState);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static constexpr int WindIndex = 2;

    Routine CrossFade(float fadeDuration);
    Routine FadeWind(bool isActive);

    AudioSource& Source(int index) const { return *musicAudioSources[index]; }
    void SetLevel(int index, float level);
    void ApplyVolume(int index);
    // Both music sources are held while muted or paused, so that neither half of a cross-fade sounds.
    void ApplyMusicPause();

    // [0] and [1] music, [2] wind.
    std::array<Ref<AudioSource>, 3> musicAudioSources;
    std::array<float, 3> levels{};
    Ref<AudioSource> thisAudioSource;
    int activeMusicSourceIndex = 0;
    bool isMuted = false;
    bool isMusicPaused = false;
    RoutineHandle myCoroutine;
};

} // namespace Brantel::Scripts::Systems::AudioSystem
