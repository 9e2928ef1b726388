/*
 * Walks a pickup over the ground until its time runs out. The start sets it on the ground, fixes
 * the fan of ray directions and begins the pop-in and the life timer. Each physics step then
 * averages what the fan sees into a heading, probes for ground just ahead, and moves and turns the
 * body. A missed probe puts a heading for the world's origin in place of the fan's for a set
 * distance.
 */
#include "game/Scripts/Game/Special_Boosts/SpecialBoostMoveController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/FreeSpace.h"
#include "game/Scripts/Game/VFXManager.h"

namespace Zorvek::Scripts::Game::Special_Boosts {

namespace {
constexpr float RayStep = 360.0f / SpecialBoostMoveController::RayCount;
constexpr float ProbeHeight = 10;
constexpr float ProbeLength = 50;
constexpr float GroundLookAhead = 0.2f;
constexpr float TurnSmoothing = 0.1f;
// Seconds of the pop-in.
constexpr float PopIn = 1;
} // namespace

void SpecialBoostMoveController::OnCreate() {
    rigidBody = Object().Require<RigidBody>();
}

void SpecialBoostMoveController::OnStart() {
    SceneObject& pickup = Object();
    VFXManager::PlaySpecialBoostVFX(pickup.Position());
    // For an upright pickup the probe covers from 10 above it to 40 below; on a miss it stays put.
    const auto ground = Physics::Raycast(pickup.Position() + World::Up * ProbeHeight, Normalized(-pickup.Up()),
                                         ProbeLength, groundLayer);
    if (ground)
        pickup.SetPosition(ground->point + World::Up * OffsetY);
    const Vector3 forward = pickup.Forward();
    // Worked out once from the starting forward, so the fan keeps its world directions however the
    // pickup turns later.
    for (int index = 0; index < RayCount; ++index)
        rays[index] = AngleAxis(static_cast<float>(index) * RayStep, World::Up) * forward;
    pickup.SetLocalScale(0);
    Tweens::Scale(pickup, 1, PopIn).SetEase(Ease::OutElastic);
    StartRoutine(LifeTimer());
}

void SpecialBoostMoveController::LookAround() {
    const Vector3 origin = Object().Position();
    directionOffset = {};
    for (int index = 0; index < RayCount; ++index) {
        const auto hit = Physics::Raycast(origin, rays[index], SightLength, layerMask);
        isObstacle[index] = hit.has_value();
        hits[index] = hit ? *hit : RayHit{};
        // A clear ray counts at full length and a blocked one only up to its hit, so the mean
        // leans toward open space. With a sight of 4, a wall 1 away on one side and nothing
        // opposite, that pair adds up to 3 away from the wall.
        directionOffset += hit ? hit->point - origin : rays[index] * SightLength;
    }
    directionOffset /= static_cast<float>(RayCount);
    directionWeight = origin + directionOffset;
}

void SpecialBoostMoveController::OnPhysicsStep() {
    Move();
}

void SpecialBoostMoveController::Move() {
    LookAround();
    SceneObject& pickup = Object();
    movement = HeadingToward(directionOffset, pickup.Forward(), pickup.Right());
    const Vector3 position = pickup.Position();
    Vector3 point = World::Origin;
    const auto ground = Physics::Raycast(position + pickup.Forward() * GroundLookAhead + World::Up * ProbeHeight,
                                         Normalized(-pickup.Up()), ProbeLength, groundLayer);
    if (ground) {
        point = ground->point + World::Up * OffsetY;
    } else {
        Log::Error("Error?");
        // Counted in distance, not time: each miss refills it, and each step takes off the length
        // of that step.
        homing = SightLength;
    }
    // Past the ground's rim it turns for the middle and keeps to that for as far as its fan reaches, whatever the fan
    // sees. Left to the fan, it would face on out, or away from the wall it had slipped past, and step out again after
    // each step back, at the rim until its time ran out.
    if (homing > 0) {
        homing -= Time::Delta() * moveSpeed;
        if (const Vector3 home = Flattened(World::Origin - position); glm::length(home) > 0)
            movement = HeadingToward(home, pickup.Forward(), pickup.Right());
    }
    // Normalizing keeps the pace at moveSpeed, however far off the point is.
    rigidBody->MovePosition(position + Normalized(point - position) * Time::Delta() * moveSpeed);
    rigidBody->MoveRotation(
        LookRotation(SmoothDamp(pickup.Forward(), movement, velocity, TurnSmoothing, Time::Delta())));
}

Routine SpecialBoostMoveController::LifeTimer() {
    co_await Seconds(LifeTime);
    // A pickup nobody took must free the flag itself, since otherwise that happens only through
    // its being taken.
    GameDataManager::SpecialBoostIsActive = false;
    VFXManager::PlaySpecialBoostVFX(Object().Position());
    Object().Destroy();
}

} // namespace Zorvek::Scripts::Game::Special_Boosts
