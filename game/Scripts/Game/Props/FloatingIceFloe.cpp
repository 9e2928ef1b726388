/*
 * Gives each floe one endless tween with a random length and delay; a floe built at height 0 moves
 * between 0 and -0.5.
 */
#include "game/Scripts/Game/Props/FloatingIceFloe.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace Zorvek::Scripts::Game {

void FloatingIceFloe::OnCreate() {
    const float seconds = Random::Range(ShortestBob, LongestBob);
    const float delay = Random::Range(0.0f, LongestDelay);
    Tweens::MoveY(Object(), Object().Position().y - BobDepth, seconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Forever, Loop::BackAndForth)
        .SetDelay(delay);
}

} // namespace Zorvek::Scripts::Game
