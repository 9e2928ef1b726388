// The player's snake: the one thing that moves and turns its root, beside the body that lays the segments along the
// root's trail. One finger steers by dragging from where it went down; a second finger held down sprints at the cost
// of eaten food; a fan of short rays turns the snake away from walls and obstacles by itself. It also decides what the
// snake's contacts do (special boosts, rivals' bodies, its own body, obstacles under the rainbow ball), keeps the lives
// and the second of invulnerability after a lost one, revives the snake after a watched ad, ends the level when the
// clock runs out, saves the result when the player leaves, and collects the player's daily-challenge credits.
#pragma once

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/Data/BoostType.h"

#include <array>

namespace Zorvek::Scripts::Game::Snake {

class BodyController;

class PlayerController : public Behaviour {
public:
    // What the snake's template wires.
    struct Settings {
        // Turned to the drag direction; holds the two icons.
        Required<SceneObject> directionIconsTransform;
        // The drag arrow, shown while a drag is active.
        Required<SceneObject> directionIcon1;
        // Kept hidden.
        Required<SceneObject> directionIcon2;
        LayerMask obstacleLayer;
        LayerMask groundLayer;
        LayerMask wallLayer;
        // The body on the same root.
        Required<Snake::BodyController> bodyController;
        // The root's rigid body.
        Required<RigidBody> rigidBody;
        // The mouth's box, which pickups react to.
        Required<BoxCollider> boxColliderFoodTrigger;
        // The head's solid in normal play, and the one that passes obstacles.
        Required<SceneObject> headColliderDefault;
        Required<SceneObject> headColliderForBoost;
    };

    // Rays of the avoidance fan, and how far each reaches in world units.
    static constexpr int RayCount = 11;
    static constexpr float SightLength = 1.0f;
    // The sprint is on. Read by the camera.
    static inline bool BoostIsActive = false;

    explicit PlayerController(const Settings& settings);

    // Steering and sprint (PlayerController.cpp).

    // Each frame: the sprint decision and its start and stop effects.
    void UseBoost();
    // Each frame: reads the steering finger.
    void PlayerInput();
    // Each physics step: avoidance, heading, ground follow, the move and the turn.
    void Move();

    // Contacts, lives and the level's end (PlayerControllerContacts.cpp).

    // A rival's body touched: a life goes, and with the last one the snake.
    void CheckLives();
    // One second without eating and without losing a life.
    Routine ActivateImmortal();
    // The rainbow ball's effect: a free sprint through everything but walls, for the special boost's time.
    Routine ActivateSpecialBoost();
    // After a watched revive ad.
    void RevivePlayer();
    // The clock ran out.
    void LevelComplete();
    // The player leaves the level through a screen: the result is saved and published.
    void SaveLocationProgress();

    // What other parts of level play and the screens read.

    float MoveSpeed() const { return moveSpeed; }
    float DefaultMoveSpeed() const { return defaultMoveSpeed; }
    int LifeCount() const { return lifeCount; }
    bool IsImmortal() const { return isImmortal; }
    bool IsDestroyed() const { return isDestroyed; }
    bool SpecialBoostIsActive() const { return specialBoostIsActive; }
    bool PlayerInCollider() const { return playerInCollider; }
    int ChallengeCounter() const { return challengeCounter; }
    int ThroughYourselfCounter() const { return throughYourselfCounter; }
    LayerMask AvoidanceMask() const { return layerMask; }
    // The drag vector of the last step, in pixels: screen x along world x, screen y along world z.
    Vector3 Target() const { return target; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;
    void OnDestroy() override;

private:
    void LookAround();
    // The way out of what the fan sees, flat and of unit length, given the drag's direction (zero without one).
    Vector3 WayOut(Vector3 drag);
    // The steps of creation and first activation that belong to the contacts, lives and the level's end.
    void CreateContacts();
    void ListenToClock();
    void GroundSnap();
    bool CanPlay() const;
    void DefaultHead();
    void GhostHead();
    void PublishLives() const;
    void TakeRainbowBall(Collider& other);

    Required<SceneObject> directionIconsTransform;
    Required<SceneObject> directionIcon1;
    Required<SceneObject> directionIcon2;
    LayerMask obstacleLayer;
    LayerMask groundLayer;
    LayerMask wallLayer;
    Required<Snake::BodyController> bodyController;
    Required<RigidBody> rigidBody;
    Required<BoxCollider> boxColliderFoodTrigger;
    Required<SceneObject> headColliderDefault;
    Required<SceneObject> headColliderForBoost;

    // World units a second; one more on the bonus level.
    float defaultMoveSpeed = 4;
    float speedBoost = 1.75f;
    float moveSpeed = 4;
    // Times the physics step: the smoothing time of a drag with nothing near.
    float rotationSpeed = 5;
    // The drag's anchor and its present point, (screen x, 0, screen y), and their difference.
    Vector3 pos1{};
    Vector3 pos2{};
    Touch touch{};
    Vector3 target{};
    bool isDestroyed = false;

    std::array<Quaternion, RayCount> raysDefault{};
    std::array<Vector3, RayCount> rays{};
    std::array<RayHit, RayCount> hits{};
    std::array<bool, RayCount> isObstacle{};
    Vector3 directionWeight{};
    int directionCount = 0;
    Vector3 directionWeightLocal{};
    Vector3 forwardLocal{};
    Vector3 rightLocal{};
    Vector3 movement{};
    // The side a blocked snake turns to, 1 for right and -1 for left; 0 while it is free or slides along.
    float escapeSide = 0;
    Vector3 movePosition{};
    Vector3 lookDirection{};
    // Smoothing state of the heading without a drag, and with one.
    Vector3 velocity{};
    Vector3 currentVelocity{};
    LayerMask layerMask;
    bool canUseSpeedBoost = false;
    bool specialBoostIsActive = false;

    int lifeCount = 1;
    bool isImmortal = false;
    // Own body colliders the head is inside, counted only under the challenge of going through oneself.
    int throughYourselfCounter = 0;
    int challengeCounter = 0;
    // The snake went into an obstacle while the rainbow ball ran.
    bool playerInCollider = false;
    // The level-end listener was added to the in-level screen's clock.
    bool listensToClock = false;
};

} // namespace Zorvek::Scripts::Game::Snake
