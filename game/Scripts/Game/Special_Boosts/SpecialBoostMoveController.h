// A special boost pickup wandering over the island: it pops in, runs straight on in the open, turns away from what
// its fan of short rays sees, follows the ground, and pops away after 30 seconds if nobody takes it. It cannot die.
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <array>

namespace Zorvek::Scripts::Game::Special_Boosts {

class SpecialBoostMoveController : public Behaviour {
public:
    struct Settings {
        // What the fan sees.
        LayerMask layerMask;
        LayerMask groundLayer;
    };

    static constexpr int RayCount = 18;
    static constexpr float SightLength = 2.0f;
    // Height above the ground.
    static constexpr float OffsetY = 0.7f;
    // Seconds on the island before it goes by itself.
    static constexpr float LifeTime = 30;

    explicit SpecialBoostMoveController(const Settings& settings)
        : layerMask(settings.layerMask), groundLayer(settings.groundLayer) {}

    float MoveSpeed() const { return moveSpeed; }
    Vector3 DirectionWeight() const { return directionWeight; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void LookAround();
    void Move();
    Routine LifeTimer();

    LayerMask layerMask;
    LayerMask groundLayer;
    Ref<RigidBody> rigidBody;
    float moveSpeed = 3;
    Vector3 directionWeight{};
    // directionWeight less the pickup's position.
    Vector3 directionOffset{};
    std::array<Vector3, RayCount> rays{};
    std::array<RayHit, RayCount> hits{};
    std::array<bool, RayCount> isObstacle{};
    Vector3 velocity{};
    Vector3 movement{};
    // How far it still heads straight for the middle of the island, after its look ahead last found no ground.
    float homing = 0;
};

} // namespace Zorvek::Scripts::Game::Special_Boosts
