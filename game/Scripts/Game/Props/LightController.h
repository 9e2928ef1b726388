// Spares a phone with little memory the shadow map: the sun then lights the island without shadows.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

class LightController : public Behaviour {
public:
    // Below this much system memory, in megabytes, the light casts no shadows.
    static constexpr int LeastMemoryForShadows = 1500;

    Ref<Light> lightShadow;

protected:
    void OnCreate() override;
};

} // namespace Zorvek::Scripts::Game
