#include "framework/Scripts/Systems/GraphicsManager.h"

#include "engine/device/Device.h"
#include "engine/device/Screen.h"

namespace Brantel::Scripts::Systems {

void GraphicsManager::Initialize() {
    Device::Current().KeepScreenAwake();
    Screen::verticalSyncCount = 0;
    const bool hasMemoryToSpare = Device::Current().MemoryMegabytes() >= LargeMemoryMegabytes;
    Screen::targetFrameRate = hasMemoryToSpare ? 60 : 30;
    // The 3D picture is drawn at this share of the screen's size, truncated to whole pixels.
    Screen::resolutionScale = hasMemoryToSpare ? 0.85f : 0.75f;
}

} // namespace Brantel::Scripts::Systems
