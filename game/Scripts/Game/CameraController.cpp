#include "game/Scripts/Game/CameraController.h"

#include "engine/core/Time.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Snake/PlayerController.h"

#include <memory>

namespace Zorvek::Scripts::Game {

void CameraController::OnCreate() {
    PubSubManager::RegisterListener<Events::MoveCameraAwayEvent>(this, &CameraController::MoveCameraAway);
    PubSubManager::RegisterListener<Events::ResetCameraEvent>(this, &CameraController::ResetCamera);
    startPos = camera->LocalPosition();
}

void CameraController::OnDestroy() {
    PubSubManager::UnregisterListener<Events::MoveCameraAwayEvent>(this, &CameraController::MoveCameraAway);
    PubSubManager::UnregisterListener<Events::ResetCameraEvent>(this, &CameraController::ResetCamera);
}

void CameraController::OnPhysicsStep() {
    const SceneObject* followed = target.Get();
    if (!followed)
        return;
    const Vector3 position = Object().Position();
    const Vector3 snake = followed->Position();
    const float lead = Distance(snake, position) * Multiplier;
    const Vector3 ahead = followed->Forward();
    newPos = Vector3(snake.x + lead * ahead.x, 0, snake.z + lead * ahead.z);
    const bool hurries = GameDataManager::RainbowBallBoostIsActive || Snake::PlayerController::BoostIsActive;
    const float smoothTime = hurries ? FastSmoothTime : SmoothTime;
    const float maxSpeed = hurries ? FastMaxSpeed : MaxSpeed;
    Vector3 next = SmoothDamp(position, newPos, currentVelocity, smoothTime, Time::Delta(), maxSpeed);
    next.y = 0;
    Object().SetPosition(next);
}

void CameraController::ResetCamera() {
    // The steps still running are dropped: the camera goes home from wherever it is.
    Tweens::Kill(*camera);
    cameraIsResetting = true;
    Tweens::LocalMove(*camera, startPos, ResetTime).OnComplete({this, [this] { cameraIsResetting = false; }});
}

void CameraController::MoveCameraAway(const Events::MoveCameraAwayEvent& data) {
    // A reset brings the camera home whatever happened before, so a step during one would only be undone.
    if (cameraIsResetting)
        return;
    const Vector3 forward = camera->LocalRotation() * World::Forward;
    const Vector3 step = forward * (data.CanMoveAway ? -MoveStep : MoveStep);
    // Each step moves the camera by its own share, so steps that overlap add up instead of undoing each other.
    SceneObject* moved = camera.Get();
    auto done = std::make_shared<float>(0.0f);
    Tweens::Value(*camera, 0, 1, StepTime, [moved, step, done](float progress) {
        moved->SetLocalPosition(moved->LocalPosition() + step * (progress - *done));
        *done = progress;
    });
}

} // namespace Zorvek::Scripts::Game
