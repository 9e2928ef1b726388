/*
 * Keeps track of voices without making a sound: a looping voice lasts until it is stopped, any
 * other until the next Update, so code that waits for a clip to end still moves on.
 */
#include "engine/audio/SilentOutput.h"

#include <algorithm>

namespace Engine {

Voice SilentOutput::Start(const AudioClip& clip, const VoiceSettings& settings) {
    if (!clip)
        return Voice::None;
    const auto voice = static_cast<Voice>(++lastVoice);
    (settings.loop ? looping : endingAtUpdate).push_back(voice);
    return voice;
}

void SilentOutput::Change(Voice voice, const VoiceSettings& settings) {
    if (HasEnded(voice))
        return;
    // Taken out of both lists first, so a changed loop setting never leaves the voice in two.
    Stop(voice);
    (settings.loop ? looping : endingAtUpdate).push_back(voice);
}

void SilentOutput::Stop(Voice voice) {
    std::erase(looping, voice);
    std::erase(endingAtUpdate, voice);
}

bool SilentOutput::HasEnded(Voice voice) const {
    return std::ranges::find(looping, voice) == looping.end() &&
           std::ranges::find(endingAtUpdate, voice) == endingAtUpdate.end();
}

void SilentOutput::Update() {
    endingAtUpdate.clear();
}

} // namespace Engine
