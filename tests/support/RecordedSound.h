// A sound output that plays nothing and notes what it was asked to play, so that a test can tell what was heard.
#pragma once

#include "engine/audio/SilentOutput.h"

#include <string_view>
#include <vector>

namespace Zorvek::Tests {

using namespace Engine;

class RecordedSound final : public SilentOutput {
public:
    struct Playing {
        AudioClip clip;
        VoiceSettings settings;
    };

    void Prepare(const AudioClip& clip) override;
    Voice Start(const AudioClip& clip, const VoiceSettings& settings) override;

    // How many times a clip whose path ends in `name` was started: "ZK_Button" or "Audio/FX/ZK_Button".
    int TimesStarted(std::string_view name) const;

    // In order of starting.
    std::vector<Playing> started;
    std::vector<AudioClip> prepared;
};

} // namespace Zorvek::Tests
