// Snowfall over a snowy island, already falling when the level starts.
#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

class Snow : public Behaviour {
public:
    // Seconds of snowfall run at once, so the air is full from the first frame.
    static constexpr float WarmUp = 10;

    Ref<ParticleSystem> particleSnow;

protected:
    void OnCreate() override;
};

} // namespace Zorvek::Scripts::Game
