// Fits the frame rate, the resolution of the 3D picture and screen sleep to the device, before the first scene.
#pragma once

#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems {

class GraphicsManager {
public:
    // Devices with at least this much memory get the smoother settings.
    static constexpr int LargeMemoryMegabytes = 1500;

    static void Initialize();
};

} // namespace Brantel::Scripts::Systems
