// Gives a button its click sound.
#pragma once

#include "engine/audio/SoundOutput.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/Behaviour.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::AudioSystem {

class ButtonAudioController : public Behaviour {
public:
    explicit ButtonAudioController(AudioClip sfx) : sfx(std::move(sfx)) {}

    void SetAudioClip(AudioClip audioClip) { sfx = std::move(audioClip); }

protected:
    // Needs a button on the same object.
    void OnCreate() override;

private:
    void OnClick();

    AudioClip sfx;
    Ref<Button> thisButton;
};

} // namespace Brantel::Scripts::Systems::AudioSystem
