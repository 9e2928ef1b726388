// The output of a machine without a sound device: the game runs as it would, and nothing is heard. A voice that
// loops lasts until it is stopped; any other ends at the next Update, as a very short sound would.
#pragma once

#include "engine/audio/SoundOutput.h"

#include <vector>

namespace Engine {

class SilentOutput : public SoundOutput {
public:
    void Prepare(const AudioClip&) override {}
    Voice Start(const AudioClip& clip, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    bool HasEnded(Voice voice) const override;
    void Update() override;

private:
    std::uint64_t lastVoice = 0;
    // Flat, so that a sound allocates nothing once they have room.
    std::vector<Voice> looping;
    std::vector<Voice> endingAtUpdate;
};

} // namespace Engine
