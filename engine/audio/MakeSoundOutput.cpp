#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/SilentOutput.h"
#include "engine/core/Log.h"

namespace Engine {

std::unique_ptr<SoundOutput> MakeSoundOutput(const char* deviceName) {
    try {
        return std::make_unique<OpenAlOutput>(deviceName);
    } catch (const SoundDeviceError&) {
        Log::Warning("No sound device: the game plays silently");
        return std::make_unique<SilentOutput>();
    }
}

} // namespace Engine
