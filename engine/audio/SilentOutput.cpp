#include "engine/audio/SilentOutput.h"

namespace Engine {

Voice SilentOutput::Start(const AudioClip& clip, const VoiceSettings& settings) {
    if (!clip)
        return Voice::None;
    const auto voice = static_cast<Voice>(++lastVoice);
    (settings.loop ? looping : endingAtUpdate).insert(voice);
    return voice;
}

void SilentOutput::Change(Voice voice, const VoiceSettings& settings) {
    if (HasEnded(voice))
        return;
    looping.erase(voice);
    endingAtUpdate.erase(voice);
    (settings.loop ? looping : endingAtUpdate).insert(voice);
}

void SilentOutput::Stop(Voice voice) {
    looping.erase(voice);
    endingAtUpdate.erase(voice);
}

bool SilentOutput::HasEnded(Voice voice) const {
    return !looping.contains(voice) && !endingAtUpdate.contains(voice);
}

void SilentOutput::Update() {
    endingAtUpdate.clear();
}

} // namespace Engine
