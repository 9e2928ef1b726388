/*
 * Runs the snowfall ahead before playing it; without a particle system it does nothing.
 */
#include "game/Scripts/Game/Props/Snow.h"

namespace Zorvek::Scripts::Game {

void Snow::OnCreate() {
    if (!particleSnow)
        return;
    particleSnow->Simulate(WarmUp);
    particleSnow->Play();
}

} // namespace Zorvek::Scripts::Game
