#include "engine/device/Device.h"

#include <stdexcept>

namespace Engine {

namespace {
Device* current = nullptr;
}

Device& Device::Current() {
    if (!current)
        throw std::logic_error("there is no device: the application has not started");
    return *current;
}

bool Device::HasCurrent() {
    return current != nullptr;
}

void Device::SetCurrent(Device* device) {
    current = device;
}

} // namespace Engine
