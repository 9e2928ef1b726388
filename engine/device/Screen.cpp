/*
 * Asks the current device at each call, so both functions throw while there is none.
 */
#include "engine/device/Screen.h"

#include "engine/device/Device.h"

#include <algorithm>

namespace Engine::Screen {

Pixels Size() {
    return Device::Current().ScreenSize();
}

Pixels ScaledSize() {
    const Pixels full = Size();
    const auto scaled = [](int side) {
        // At scale 0.5, 1081 gives 540.
        return std::max(1, static_cast<int>(static_cast<float>(side) * resolutionScale));
    };
    return {scaled(full.x), scaled(full.y)};
}

} // namespace Engine::Screen
