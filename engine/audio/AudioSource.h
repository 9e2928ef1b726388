// Sound: clips by resource path, and the component that plays them.
#pragma once

#include "engine/audio/SoundOutput.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

// Plays one clip that can be paused and resumed, and any number of one-shots on top. Pausing holds the one-shots
// too; disabling or destroying the source stops them all.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    AudioClip clip;
    bool loop = false;

    // From the start.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Whether the clip is sounding: false while paused, and once a clip that does not loop has ended.
    bool IsPlaying() const;
    // At the source's present pitch and its volume times `volumeScale`. Later changes of volume and pitch leave a
    // one-shot that is already sounding as it is.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

    // From 0 to 1.
    float Volume() const { return settings.volume; }
    void SetVolume(float volume);
    // 2 plays an octave higher and twice as fast; kept above 0.
    float Pitch() const { return settings.pitch; }
    void SetPitch(float pitch);

private:
    struct OneShot {
        Voice voice;
        VoiceSettings settings;
    };

    void OnDisable() override;
    void Apply();
    void SetOneShotsPaused(bool paused);

    VoiceSettings settings;
    Voice voice = Voice::None;
    std::vector<OneShot> oneShots; // those that may still sound
};

} // namespace Engine
