// The game scene's one pop effect, shown where a special boost appears, bursts into a shower or runs out.
#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

class VFXManager : public Behaviour {
public:
    explicit VFXManager(ParticleSystem& specialBoostVFX) : specialBoostVFX(specialBoostVFX) {}

    // Moves the effect there and plays it from its start; nothing without a manager in the scene.
    static void PlaySpecialBoostVFX(Vector3 position);

    static inline Ref<ParticleSystem> SpecialBoostVFX;

protected:
    void OnCreate() override;

private:
    Ref<ParticleSystem> specialBoostVFX;
};

} // namespace Zorvek::Scripts::Game
