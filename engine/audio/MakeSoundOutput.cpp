#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/SilentOutput.h"
#include "engine/core/Log.h"

#include <cstdlib>

namespace Engine {

std::unique_ptr<SoundOutput> MakeSoundOutput(const char* deviceName) {
    // The sound library's own complaints about a missing device would say at length what the line below says once.
    // Whoever sets the variable to study the library gets its messages back.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    try {
        return std::make_unique<OpenAlOutput>(deviceName);
    } catch (const SoundDeviceError& error) {
        Log::Warning("{}: the game plays silently", error.what());
        return std::make_unique<SilentOutput>();
    }
}

} // namespace Engine
