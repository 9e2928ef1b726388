/*
 * Steers a rival by its ray fan, moves it along the ground and ends its life on contact, on lost
 * ground or when it is stuck. OnStart puts the root on the ground and fixes the rays before it
 * sets up the body and starts the watchdog routine. The watchdog shares the steering with the
 * physics step through needTakeOverControl and moveRight. Deaths go through Die, and ReviveSnake
 * runs inside that call, so a kill is counted before it and no step goes on after it.
 */
#include "game/Scripts/Game/Snake/EnemyController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/FreeSpace.h"
#include "game/Scripts/Game/Snake/BodyController.h"
#include "game/Scripts/Game/Snake/Bone.h"

namespace Zorvek::Scripts::Game::Snake {

namespace {

namespace Tags = Brantel::Scripts::Utilities::Tags;

// Degrees between neighbouring rays of the fan, which goes all the way round.
constexpr float RayStep = 360.0f / EnemyController::RayCount;
// The ground probes start this far up, look this far down, and the root rides this far above what they find.
constexpr float ProbeHeight = 10;
constexpr float ProbeLength = 50;
constexpr float RideHeight = 0.5f;
// How far ahead of the root the ground is looked for.
constexpr float GroundLookAhead = 0.2f;
// Seconds for the heading to follow the wanted one.
constexpr float TurnSmoothing = 0.1f;
// Seconds from a respawn to the first look of the watchdog, and of each sideways push.
constexpr float ReviveGrace = 0.1f;
constexpr float PushTime = 0.05f;
// Checks in a row with too little way that end in a death.
constexpr int FailedChecksToDie = 6;

bool KillsAsPlayer(const Collider& other) {
    return other.Object().HasTag(Tags::PlayerBody) || other.Object().HasTag(Tags::PlayerHeadTrigger);
}

bool KillsAsRival(const Collider& other) {
    return other.Object().HasTag(Tags::Body) || other.Object().HasTag(Tags::EnemyHeadTrigger);
}

bool KillEnemiesIsCurrent() {
    const Challenge* challenge = ChallengeManager::CurrentChallenge();
    return challenge && challenge->ChallengeType() == ChallengeType::KillEnemies;
}

} // namespace

EnemyController::EnemyController(const Settings& settings)
    : wallLayer(settings.wallLayer), obstacleLayer(settings.obstacleLayer), bodyLayer(settings.bodyLayer),
      groundLayer(settings.groundLayer) {}

void EnemyController::OnCreate() {
    bodyController = Object().Require<BodyController>();
    rigidBody = Object().Require<RigidBody>();
}

float EnemyController::StuckDistance() const {
    return GameDataManager::CurrentLocationIndex == 0 ? 1.0f : 2.0f;
}

void EnemyController::OnStart() {
    SnapToGround();
    const Vector3 forward = Object().Forward();
    // The rays are set once, as world directions, and don't turn with the rival. At 20 degrees
    // apart they cover the full circle: ray 0 is the heading at the start, ray 9 its opposite.
    for (int index = 0; index < RayCount; ++index)
        rays[index] = AngleAxis(static_cast<float>(index) * RayStep, World::Up) * forward;
    bodyController->Initialize();
    myCoroutine = StartRoutine(CheckCollisionFail());
    // Scales the default of 4 to 2 units a second on the first island and 3 on the second. This
    // belongs to the start alone: repeated at a respawn, it would slow the rival each time.
    switch (GameDataManager::CurrentLocationIndex) {
    case 0:
        moveSpeed *= 0.5f;
        break;
    case 1:
        moveSpeed *= 0.75f;
        break;
    default:
        break;
    }
}

void EnemyController::SnapToGround() {
    SceneObject& root = Object();
    // For an upright root set 20 units above its spot, the ray starts 30 above it and still
    // reaches 20 below. Without a hit the root stays where it is.
    const auto hit =
        Physics::Raycast(root.Position() + World::Up * ProbeHeight, Normalized(-root.Up()), ProbeLength, groundLayer);
    if (hit)
        root.SetPosition(hit->point + World::Up * RideHeight);
}

void EnemyController::LookAround() {
    const Vector3 origin = Object().Position();
    const LayerMask seen = obstacleLayer | bodyLayer | wallLayer;
    directionOffset = {};
    std::array<std::optional<RayHit>, RayCount> found;
    Physics::RaycastFan(origin, rays, SightLength, seen, found);
    for (int index = 0; index < RayCount; ++index) {
        const std::optional<RayHit>& hit = found[index];
        isObstacle[index] = hit.has_value();
        hits[index] = hit ? *hit : RayHit{};
        // Free rays count with their full length, so the mean leans away from what is near. With
        // only the ray ahead stopped, at 1 unit, the offset is 3 / 18, about 0.17 units, to the
        // rear.
        directionOffset += hit ? hit->point - origin : rays[index] * SightLength;
    }
    directionOffset /= static_cast<float>(RayCount);
    directionWeight = origin + directionOffset;
}

void EnemyController::OnPhysicsStep() {
    Move();
}

void EnemyController::Move() {
    LookAround();
    SceneObject& root = Object();
    movement = HeadingToward(directionOffset, root.Forward(), root.Right());
    // The push replaces the wanted heading only; the turn itself is still smoothed below.
    if (needTakeOverControl)
        movement = moveRight ? root.Right() : -root.Right();

    const Vector3 position = root.Position();
    const auto ground = Physics::Raycast(position + root.Forward() * GroundLookAhead + World::Up * ProbeHeight,
                                         Normalized(-root.Up()), ProbeLength, groundLayer);
    if (!ground) {
        // Off the island or over a gap: the rival dies and is placed again before this returns.
        Die();
        // The position read above is the place of death, and a move worked out from it would undo
        // the respawn.
        return;
    }
    const Vector3 point = ground->point + World::Up * RideHeight;
    // Only the direction to the point is used, so the step is moveSpeed times the delta on slopes
    // too.
    rigidBody->MovePosition(position + Normalized(point - position) * Time::Delta() * moveSpeed);
    rigidBody->MoveRotation(LookRotation(SmoothDamp(root.Forward(), movement, velocity, TurnSmoothing, Time::Delta())));
}

Routine EnemyController::CheckCollisionFail() {
    // A death by contact can stop the previous watchdog in the middle of a push, before it gives
    // the steering back.
    needTakeOverControl = false;
    co_await Seconds(ReviveGrace);
    // Contacts are ignored until here, which gives a respawned rival a moment at its new place.
    isDestroyed = false;
    int failedChecks = 0;
    oldPosition = Object().Position();
    co_await Seconds(timer);
    while (true) {
        // This is the straight distance between two checks, so circling on the spot counts as
        // stuck. The first five short checks in a row each bring a push and the sixth a death; one
        // good check starts the count again.
        if (Distance(oldPosition, Object().Position()) >= StuckDistance()) {
            failedChecks = 0;
        } else if (++failedChecks >= FailedChecksToDie) {
            // The respawn inside the death has started a watchdog of its own.
            Die();
            co_return;
        } else {
            needTakeOverControl = true;
            moveRight = Random::Range(0, 2) == 0;
            co_await Seconds(PushTime);
            needTakeOverControl = false;
        }
        // Taken after the push, so that the way gained by it doesn't count at the next check.
        oldPosition = Object().Position();
        co_await Seconds(timer);
    }
}

void EnemyController::Die() {
    // Set first, so that contacts reported while the body is taken apart are ignored.
    isDestroyed = true;
    bodyController->DestroySnake();
}

bool EnemyController::IsOwnBody(const Collider& other) const {
    const Bone* bone = other.Object().Get<Bone>();
    return bone && bone->Owner() == this;
}

void EnemyController::OnContactBegin(Collider& other) {
    if (isDestroyed || IsOwnBody(other))
        return;
    if (KillsAsRival(other)) {
        Die();
    } else if (KillsAsPlayer(other)) {
        AudioManager::PlaySfx(GameDataManager::AudioKillEnemies, 1);
        VibrationManager::Vibrate(HapticPreset::MediumImpact);
        if (KillEnemiesIsCurrent())
            ++challengeCounter;
        Die();
    }
}

void EnemyController::PlayerKillEnemy() {
    AudioManager::PlaySfx(GameDataManager::AudioKillEnemies, 1);
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    ++challengeCounter;
    Die();
}

void EnemyController::ReviveSnake() {
    SnapToGround();
    // Stopped before the next one starts, so that two watchdogs don't push and count side by side.
    myCoroutine.Stop();
    myCoroutine = StartRoutine(CheckCollisionFail());
    bodyController->ReloadSnakeSettings();
}

void EnemyController::OnDestroy() {
    // The counter outlasts respawns, which keep this object, so the kills are credited here in one
    // sum.
    if (challengeCounter > 0)
        ChallengeManager::Credit(ChallengeType::KillEnemies, challengeCounter);
}

} // namespace Zorvek::Scripts::Game::Snake
