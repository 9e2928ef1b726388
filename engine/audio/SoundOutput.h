// Where sound goes. The game plays through speakers; the headless app only takes notes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Data;

// Names a sound recipe: "Audio/FX/ZK_Button". An empty clip plays nothing.
struct AudioClip {
    std::string path;

    static AudioClip From(const Data& path);
    // Also starts preparing the sound, in the background.
    static AudioClip Load(std::string path);
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

// One playing of a clip. Calls about a voice that has ended do nothing.
enum class Voice : std::uint64_t { None = 0 };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

class SoundOutput {
public:
    // An output that is current stops being so.
    virtual ~SoundOutput();

    // The output of the running application. Throws when there is none.
    static SoundOutput& Current();
    static bool HasCurrent();
    static void SetCurrent(SoundOutput* output);

    virtual void Prepare(const AudioClip& clip) = 0;
    virtual Voice Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Change(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool HasEnded(Voice voice) const = 0;
    // Once a frame.
    virtual void Update() = 0;
};

// The speakers of the named device, or of the machine's default; where there is none, after one log line, an output
// that plays nothing.
std::unique_ptr<SoundOutput> MakeSoundOutput(const char* deviceName = nullptr);

} // namespace Engine
