// An ice floe that bobs on the sea, out of step with its neighbours.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

class FloatingIceFloe : public Behaviour {
public:
    // How far a floe sinks below where it was built, in world units.
    static constexpr float BobDepth = 0.5f;
    // Seconds of one sink, drawn from this range for each floe.
    static constexpr float ShortestBob = 0.7f;
    static constexpr float LongestBob = 1.0f;
    // Seconds before a floe starts to bob, drawn from 0 to this.
    static constexpr float LongestDelay = 1.0f;

protected:
    void OnCreate() override;
};

} // namespace Zorvek::Scripts::Game
