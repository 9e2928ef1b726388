/*
 * Calls are noted first and then passed on to the silent output, which still gives the voice.
 */
#include "tests/support/RecordedSound.h"

#include <algorithm>

namespace Zorvek::Tests {

void RecordedSound::Prepare(const AudioClip& clip) {
    prepared.push_back(clip);
    SilentOutput::Prepare(clip);
}

Voice RecordedSound::Start(const AudioClip& clip, const VoiceSettings& settings) {
    // An empty clip is not counted as started.
    if (clip)
        started.push_back({clip, settings});
    return SilentOutput::Start(clip, settings);
}

int RecordedSound::TimesStarted(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(started, [name](const Playing& playing) {
        const std::string_view path = playing.clip.path;
        // "ZK_Button" matches "Audio/FX/ZK_Button" because character 18 - 9 - 1 = 8 is a slash.
        // Equality is tested first, so the index cannot fall below zero.
        return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
    }));
}

} // namespace Zorvek::Tests
