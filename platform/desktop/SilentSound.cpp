/*
 * Keeps every living voice in one of two sets, looping or ending at the next update, and a voice
 * in neither has ended.
 */
#include "platform/desktop/SilentSound.h"

namespace Engine::Desktop {

void SilentSound::Prepare(const AudioClip&) {}

Voice SilentSound::Start(const AudioClip& clip, const VoiceSettings& settings) {
    if (!clip)
        return Voice::None;
    // The count rises before use, so the first voice is 1 and a later one gets a new number.
    const auto voice = static_cast<Voice>(++lastVoice);
    (settings.loop ? looping : endingAtUpdate).insert(voice);
    return voice;
}

void SilentSound::Change(Voice voice, const VoiceSettings& settings) {
    // Without this check, the insert below would bring an ended voice back to life.
    if (HasEnded(voice))
        return;
    looping.erase(voice);
    endingAtUpdate.erase(voice);
    (settings.loop ? looping : endingAtUpdate).insert(voice);
}

void SilentSound::Stop(Voice voice) {
    looping.erase(voice);
    endingAtUpdate.erase(voice);
}

bool SilentSound::HasEnded(Voice voice) const {
    return !looping.contains(voice) && !endingAtUpdate.contains(voice);
}

void SilentSound::Update() {
    endingAtUpdate.clear();
}

} // namespace Engine::Desktop
