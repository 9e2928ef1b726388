// The output of a machine without a sound device: the game runs as it would, and nothing is heard. One-shots end at
// the next Update, as if they were very short; loops last until they are stopped.
#pragma once

#include "engine/audio/SoundOutput.h"

#include <map>

namespace Engine {

class SilentOutput final : public SoundOutput {
public:
    void Prepare(const AudioClip&) override {}
    Voice Start(const AudioClip& clip, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    bool HasEnded(Voice voice) const override;
    void Update() override;

private:
    std::map<Voice, bool> isLooping; // of each voice that has not ended
    std::uint64_t lastVoice = 0;
};

} // namespace Engine
