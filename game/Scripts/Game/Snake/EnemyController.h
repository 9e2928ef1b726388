// The steering of a rival snake, on its root beside its body. Every physics step it heads for the middle of the free
// space round it, found by a fixed fan of rays, and follows the ground; a watchdog pushes it aside when it makes too
// little way and lets it die when that goes on. It decides its own deaths on contact and counts the kills the player
// causes. A death is followed at once by a respawn elsewhere, which level set-up carries out inside the death call.
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <array>

namespace Zorvek::Scripts::Game::Snake {

class BodyController;

class EnemyController : public Behaviour {
public:
    // What the rival's template wires.
    struct Settings {
        LayerMask wallLayer;
        LayerMask obstacleLayer;
        LayerMask bodyLayer;
        LayerMask groundLayer;
    };

    static constexpr int RayCount = 18;
    // World units each ray of the fan looks.
    static constexpr float SightLength = 4.0f;

    explicit EnemyController(const Settings& settings);

    // The player's head touched this rival's bone or tail while the rainbow ball ran: the rival dies as a kill.
    void PlayerKillEnemy();
    // Level set-up has moved and turned the dead rival's root, 20 units above its new spot.
    void ReviveSnake();

    // Units a second, set by the island at the first step.
    float MoveSpeed() const { return moveSpeed; }
    // The least way the watchdog wants in each second: 1 on the first island, where rivals are slow, else 2.
    float StuckDistance() const;
    // The mean end point of the fan: the middle of the free space round the rival.
    Vector3 DirectionWeight() const { return directionWeight; }
    bool IsDestroyed() const { return isDestroyed; }
    // Kills credited to the player this level.
    int ChallengeCounter() const { return challengeCounter; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactBegin(Collider& other) override;
    void OnDestroy() override;

private:
    void LookAround();
    void Move();
    Routine CheckCollisionFail();
    void SnapToGround();
    void Die();
    // A bone or the tail of this very rival.
    bool IsOwnBody(const Collider& other) const;

    LayerMask wallLayer;
    LayerMask obstacleLayer;
    LayerMask bodyLayer;
    LayerMask groundLayer;
    Ref<Snake::BodyController> bodyController;
    Ref<RigidBody> rigidBody;
    float moveSpeed = 4;
    Vector3 directionWeight{};
    // directionWeight less the root's position, summed in that form so that nothing is lost to rounding.
    Vector3 directionOffset{};
    std::array<Vector3, RayCount> rays{};
    std::array<RayHit, RayCount> hits{};
    std::array<bool, RayCount> isObstacle{};
    Vector3 velocity{};
    Vector3 movement{};
    bool isDestroyed = false;
    // Seconds between the watchdog's checks.
    float timer = 1;
    Vector3 oldPosition{};
    RoutineHandle myCoroutine;
    bool needTakeOverControl = false;
    bool moveRight = false;
    int challengeCounter = 0;
};

} // namespace Zorvek::Scripts::Game::Snake
