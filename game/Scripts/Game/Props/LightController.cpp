/*
 * Decides once, at creation: with 1499 megabytes the light loses its shadows, with 1500 it keeps
 * its setting.
 */
#include "game/Scripts/Game/Props/LightController.h"

#include "engine/device/Device.h"

namespace Zorvek::Scripts::Game {

void LightController::OnCreate() {
    if (lightShadow && Device::Current().MemoryMegabytes() < LeastMemoryForShadows)
        lightShadow->castsShadows = false;
}

} // namespace Zorvek::Scripts::Game
