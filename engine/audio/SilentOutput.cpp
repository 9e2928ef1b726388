#include "engine/audio/SilentOutput.h"

#include <iterator>

namespace Engine {

Voice SilentOutput::Start(const AudioClip& clip, const VoiceSettings& settings) {
    if (!clip)
        return Voice::None;
    const Voice voice{++lastVoice};
    isLooping[voice] = settings.loop;
    return voice;
}

void SilentOutput::Change(Voice voice, const VoiceSettings& settings) {
    if (const auto found = isLooping.find(voice); found != isLooping.end())
        found->second = settings.loop;
}

void SilentOutput::Stop(Voice voice) {
    isLooping.erase(voice);
}

bool SilentOutput::HasEnded(Voice voice) const {
    return !isLooping.contains(voice);
}

void SilentOutput::Update() {
    std::erase_if(isLooping, [](const auto& voice) { return !voice.second; });
}

} // namespace Engine
