// Sound: clips by resource path, and the component that plays them.
#pragma once

#include "engine/audio/SoundOutput.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays one clip that can be paused and resumed, and any number of one-shots on top. Disabling it stops the clip.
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
    // False while paused.
    bool IsPlaying() const;
    // At the source's present pitch and its volume times `volumeScale`.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

    float Volume() const { return settings.volume; }
    void SetVolume(float volume);
    float Pitch() const { return settings.pitch; }
    void SetPitch(float pitch);

private:
    void OnDisable() override { Stop(); }
    void Apply();

    VoiceSettings settings;
    Voice voice = Voice::None;
};

} // namespace Engine
