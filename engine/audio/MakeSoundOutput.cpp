#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/SilentOutput.h"
#include "engine/core/Log.h"

#include <alsa/asoundlib.h>

#include <cstdlib>
#include <string_view>

namespace Engine {

namespace {

// The sound library reaches the sound card through ALSA, which prints its own complaints when there is no card.
void IgnoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

} // namespace

std::unique_ptr<SoundOutput> MakeSoundOutput(const char* deviceName) {
    // The sound library's own complaints about a missing device would say at length what the line below says once.
    // Whoever sets the variable to study the library gets its messages back.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (std::getenv("ALSOFT_LOGLEVEL") == std::string_view("0"))
        snd_lib_error_set_handler(&IgnoreAlsaComplaint);
    try {
        return std::make_unique<OpenAlOutput>(deviceName);
    } catch (const SoundDeviceError& error) {
        Log::Warning("{}: the game plays silently", error.what());
        return std::make_unique<SilentOutput>();
    }
}

} // namespace Engine
