// The output that plays through the machine's speakers, mixing overlapping one-shots and loops. A test can open it
// on a loopback device instead, and read back exactly what would have been heard.
#pragma once

#include "engine/audio/SoundOutput.h"

#include <memory>
#include <span>
#include <stdexcept>

namespace Engine {

// There is no sound device to open.
struct SoundDeviceError : std::runtime_error {
    using runtime_error::runtime_error;
};

class OpenAlOutput final : public SoundOutput {
public:
    // The named playback device, or the machine's default. Throws a SoundDeviceError when it cannot be opened.
    explicit OpenAlOutput(const char* deviceName = nullptr);
    // Mixes into memory, 44.1 kHz mono, only when RenderInto asks.
    static std::unique_ptr<OpenAlOutput> Loopback();
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    // Starts rendering the clip's recipe in the background, from the resource folder of the current device.
    void Prepare(const AudioClip& clip) override;
    // A clip that is not ready yet starts in a later Update, as soon as it is; its voice has not ended meanwhile.
    // A clip whose recipe is broken logs its error once and gives a voice that has already ended.
    Voice Start(const AudioClip& clip, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    bool HasEnded(Voice voice) const override;
    void Update() override;

    // Blocks until every clip asked for so far is rendered, then starts those waiting for it.
    void WaitUntilPrepared();
    // Loopback only: the next samples of the mix, from -1 to 1.
    void RenderInto(std::span<float> samples);

private:
    struct State;
    explicit OpenAlOutput(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

} // namespace Engine
