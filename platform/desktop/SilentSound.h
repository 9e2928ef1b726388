// A sound output that plays nothing, for where there are no speakers to use. A voice that loops lasts until it is
// stopped; any other ends by the next update, as a very short sound would.
#pragma once

#include "engine/audio/SoundOutput.h"

#include <set>

namespace Engine::Desktop {

class SilentSound : public SoundOutput {
public:
    void Prepare(const AudioClip& clip) override;
    Voice Start(const AudioClip& clip, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    bool HasEnded(Voice voice) const override;
    void Update() override;

private:
    std::uint64_t lastVoice = 0;
    std::set<Voice> looping;
    std::set<Voice> endingAtUpdate;
};

} // namespace Engine::Desktop
