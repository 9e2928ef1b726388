// Helpers for making store pictures and trailers: a screenshot's settings and a jump to a chosen level. At launch it
// does nothing.
#pragma once

#include "engine/device/Device.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::CreativeSystem {

struct ScreenshotSettings {
    // How many times the screen's resolution a screenshot has.
    int resolution = 1;
    Key screenshotKey = Key::F1;
};

class CreativeManager {
public:
    static void Initialize() {}
};

} // namespace Brantel::Scripts::Systems::CreativeSystem
