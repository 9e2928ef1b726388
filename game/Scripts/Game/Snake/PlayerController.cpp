// How the player's snake is steered: the drag that sets the heading, the ray fan that keeps it off walls and
// obstacles, the smoothing of the heading, the move along the ground at a constant speed, and the sprint.
#include "game/Scripts/Game/Snake/PlayerController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Events/SnakeIsActiveEvent.h"
#include "game/Scripts/Game/Events/UseBoostEvent.h"
#include "game/Scripts/Game/Snake/BodyController.h"

namespace Zorvek::Scripts::Game::Snake {

namespace {
// Degrees of each ray of the fan from straight ahead; positive turns toward the snake's right.
constexpr std::array<float, PlayerController::RayCount> RayAngles{0, 10, 20, 40, 60, 90, -10, -20, -40, -60, -90};
// A drag shorter than this, in pixels, or exactly this long, steers nothing.
constexpr float DragThreshold = 10;
// Blocked rays within this many degrees of straight ahead leave the snake to pick a side.
constexpr float AheadAngle = 10;
// A drag that lies less than this to one side (the sine of its angle off the heading) points straight back: a turning
// snake keeps the side it took first rather than follow the finger's wobble across.
constexpr float StraightSide = 0.35f;
// A blocked snake turns, rather than slides along what is in the way, toward a drag more than 60 degrees off its
// heading (this is the cosine).
constexpr float TurnRoundCosine = 0.5f;
// Smoothing times of the heading, in seconds: a drag with something near, and no drag.
constexpr float DragNearObstacleSmoothTime = 0.3f;
constexpr float FreeSmoothTime = 0.4f;
// The ground probe of a step: how far ahead of the root it looks, from how high, and how far down.
constexpr float GroundProbeAhead = 0.2f;
constexpr float GroundProbeHeight = 20;
constexpr float GroundSnapHeight = 10;
constexpr float GroundProbeLength = 50;
// The root rides this high above the ground.
constexpr float RideHeight = 0.5f;

Vector3 FlatPoint(Vector2 screen) {
    return {screen.x, 0, screen.y};
}
} // namespace

PlayerController::PlayerController(const Settings& settings)
    : directionIconsTransform(settings.directionIconsTransform), directionIcon1(settings.directionIcon1),
      directionIcon2(settings.directionIcon2), obstacleLayer(settings.obstacleLayer), groundLayer(settings.groundLayer),
      wallLayer(settings.wallLayer), bodyController(settings.bodyController), rigidBody(settings.rigidBody),
      boxColliderFoodTrigger(settings.boxColliderFoodTrigger), headColliderDefault(settings.headColliderDefault),
      headColliderForBoost(settings.headColliderForBoost), layerMask(settings.wallLayer | settings.obstacleLayer) {}

bool PlayerController::CanPlay() const {
    return GameStateManager::CurrentState() == GameState::Game && !isDestroyed;
}

void PlayerController::OnFrame() {
    if (!CanPlay())
        return;
    UseBoost();
    PlayerInput();
}

void PlayerController::OnPhysicsStep() {
    if (!CanPlay())
        return;
    Move();
}

void PlayerController::GroundSnap() {
    const Vector3 origin = Object().Position() + World::Up * GroundSnapHeight;
    if (const auto hit = Physics::Raycast(origin, Normalized(-Object().Up()), GroundProbeLength, groundLayer))
        Object().SetPosition(hit->point + World::Up * RideHeight);
}

void PlayerController::PlayerInput() {
    // The first two fingers that are fingers: what a held key stands in for sprints but never steers, so on a desktop
    // the mouse steers whether or not the sprint key went down first.
    std::array<const Touch*, 2> fingers{};
    std::size_t count = 0;
    for (const Touch& each : Input::Touches()) {
        if (each.pressesButtons && count < fingers.size())
            fingers[count++] = &each;
    }
    if (count == 0)
        return;
    touch = *fingers[0];
    if (touch.phase == TouchPhase::Ended) {
        if (count < 2) {
            pos1 = {};
            pos2 = {};
            touch.position = {};
            return;
        }
        // The steering finger lifted while another stays: that one steers on, anchored where it is.
        touch = *fingers[1];
        pos1 = FlatPoint(touch.position);
        return;
    }
    if (touch.phase == TouchPhase::Began)
        pos1 = FlatPoint(touch.position);
}

void PlayerController::UseBoost() {
    if (specialBoostIsActive)
        canUseSpeedBoost = true;
    else if (Input::TouchCount() >= 2)
        canUseSpeedBoost = GameDataManager::HasBoost(BoostType::SizeSave) || bodyController->UseSpeedBoost();
    else
        canUseSpeedBoost = false;

    if (canUseSpeedBoost) {
        if (!BoostIsActive) {
            AudioManager::PlayWind(true);
            bodyController->ActivateSpeedBoostEffect();
            PubSubManager::Publish(Events::UseBoostEvent{.UseBoost = true});
            moveSpeed = defaultMoveSpeed * speedBoost;
        }
        BoostIsActive = true;
    } else {
        if (BoostIsActive) {
            AudioManager::PlayWind(false);
            bodyController->DeactivateSpeedBoostEffect();
            PubSubManager::Publish(Events::UseBoostEvent{.UseBoost = false});
            moveSpeed = defaultMoveSpeed;
        }
        BoostIsActive = false;
    }
}

void PlayerController::LookAround() {
    directionWeight = {};
    directionCount = 0;
    const Vector3 forward = Object().Forward();
    for (std::size_t index = 0; index < raysDefault.size(); ++index)
        rays[index] = raysDefault[index] * forward;
    const Vector3 origin = Object().Position() + forward;
    std::array<std::optional<RayHit>, RayCount> found;
    Physics::RaycastFan(origin, rays, SightLength, layerMask, found);
    for (std::size_t index = 0; index < rays.size(); ++index) {
        const std::optional<RayHit>& hit = found[index];
        isObstacle[index] = hit.has_value();
        hits[index] = hit.value_or(RayHit{});
        if (hit) {
            directionWeight += rays[index];
            ++directionCount;
        }
    }
}

Vector3 PlayerController::WayOut(Vector3 drag) {
    Vector3 way = forwardLocal - directionWeightLocal;
    if (Angle(forwardLocal, directionWeightLocal) < AheadAngle && directionCount >= 1) {
        // Blocked nearly straight ahead: turn to the side the blockage leans away from, right when it lies dead ahead.
        const float angleLeft = Angle(directionWeightLocal, -rightLocal);
        const float angleRight = Angle(directionWeightLocal, rightLocal);
        way = angleLeft > angleRight ? -rightLocal : rightLocal;
    }
    way = Normalized(Flattened(way));

    // With the nose against the shore the rays on both sides hit: their weights cancel, which reads as blocked dead
    // ahead and sends the snake right, and the right-hand rays that then hit send it left, so that it sways there.
    // So a blocked snake keeps the side it took first while it has to turn: with no drag, or toward a drag well off
    // its heading. A drag to one side of it sets the side, or a way out that leans the other way could cancel the
    // drag and pin the snake to the shore. With the drag ahead the fan alone decides, and the snake slides along
    // what is in the way.
    const bool turnsRound = directionCount > 0 && (IsZero(drag) || glm::dot(drag, forwardLocal) < TurnRoundCosine);
    if (!turnsRound) {
        escapeSide = 0;
        return way;
    }
    const float dragSide = glm::dot(drag, rightLocal);
    const float along = glm::dot(way, rightLocal);
    if (std::abs(dragSide) > StraightSide)
        escapeSide = dragSide > 0 ? 1.0f : -1.0f;
    else if (escapeSide == 0)
        escapeSide = along >= 0 ? 1.0f : -1.0f;
    if (along * escapeSide < 0)
        way = Normalized(way - rightLocal * (2 * along));
    return way;
}

void PlayerController::Move() {
    directionIcon2->Hide();
    LookAround();

    const SceneObject& root = Object();
    const Vector3 position = root.Position();
    const Vector3 forward = root.Forward();
    directionWeightLocal = Normalized(Flattened(directionWeight));
    forwardLocal = Normalized(Flattened(forward));
    rightLocal = Normalized(Flattened(root.Right()));

    pos2 = FlatPoint(touch.position);
    target = pos2 - pos1;
    const bool drags = Length(target) > DragThreshold;
    const Vector3 drag = drags ? Normalized(target) : Vector3{};
    movement = WayOut(drag);

    movePosition = {};
    const Vector3 probe = position + forward * GroundProbeAhead + World::Up * GroundProbeHeight;
    if (const auto ground = Physics::Raycast(probe, Normalized(-root.Up()), GroundProbeLength, groundLayer))
        movePosition = ground->point + World::Up * RideHeight;
    else
        Log::Error("Error?");

    const float step = Time::Delta();
    // Shown only while a drag steers; set once a step, since each change walks everything under the icon.
    directionIcon1->SetShown(drags);
    if (drags) {
        directionIconsTransform->SetForward(target);
        if (directionCount == 0)
            lookDirection = SmoothDamp(forward, drag, currentVelocity, rotationSpeed * step, step);
        else
            lookDirection = SmoothDamp(forward, drag + movement, currentVelocity, DragNearObstacleSmoothTime, step);
    } else if (!IsZero(movement)) {
        lookDirection = SmoothDamp(forward, movement, velocity, FreeSmoothTime, step);
    }

    rigidBody->MovePosition(position + Normalized(movePosition - position) * step * moveSpeed);
    if (!IsZero(lookDirection))
        rigidBody->MoveRotation(LookRotation(lookDirection));
}

void PlayerController::OnCreate() {
    for (std::size_t index = 0; index < RayAngles.size(); ++index)
        raysDefault[index] = AngleAxis(RayAngles[index], World::Up);
    CreateContacts();
    if (GameDataManager::BonusLevelSettings.Active)
        defaultMoveSpeed += 1;
    BoostIsActive = false;
}

void PlayerController::OnStart() {
    ListenToClock();
    moveSpeed = defaultMoveSpeed;
    GroundSnap();
    bodyController->Initialize();
    PubSubManager::Publish(Events::SnakeIsActiveEvent{.SnakeTransform = Object()});
}

} // namespace Zorvek::Scripts::Game::Snake
