// The carousel's touches and the snake's hop between islands.
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/CameraControllerMenu.h"
#include "game/Scripts/UI/LocationPreview.h"
#include "game/Scripts/UI/UIMenuManager.h"

namespace Zorvek::Scripts::UI {

namespace {

using Brantel::Scripts::Systems::VibrationSystem::VibrationManager;

// The puff where the snake hides or shows lasts this many seconds.
constexpr float CloudsSeconds = 1;
// The snake grows back up to its height in this long.
constexpr float AppearSeconds = 0.5f;
// A finger or a mouse that rests this many seconds before it lets go ends the drag without a flick: drag events come
// only while the pointer moves, so the last one would otherwise still count.
constexpr double FlickMostRest = 0.1;

} // namespace

Vector3 UIMenuManager::ToViewport(Vector2 at) const {
    const Camera* camera = cam ? cam.Get() : Camera::Main();
    if (!camera)
        return {};
    const Vector2 viewport = camera->ScreenToViewport(at);
    return {viewport.x, viewport.y, 0};
}

void UIMenuManager::PointerDown(Vector2) {
    HideSettings();
    if (isCalculateProgress || !cameraIsActive || changeNamePopupIsActive)
        return;
    isPointerDown = true;
    settings.cameraControllerMenu->Stop();
}

void UIMenuManager::PointerUp(Vector2) {
    if (!isPointerDown)
        return;
    isPointerDown = false;
    settings.cameraControllerMenu->Snap();
}

void UIMenuManager::BeginDrag(Vector2 at) {
    if (isCalculateProgress || changeNamePopupIsActive)
        return;
    HideSettings();
    isPointerDown = false;
    swipeIsBegin = true;
    pos1 = ToViewport(at);
    settings.cameraControllerMenu->Stop();
}

void UIMenuManager::Drag(Vector2 at) {
    if (!swipeIsBegin)
        return;
    if (isFirstVelocityCheck) {
        isFirstVelocityCheck = false;
        pos1 = pos2 = ToViewport(at);
        velocity = {};
        return;
    }
    pos2 = ToViewport(at);
    // The canvas reports the pointer once more where it lets go; a step of nothing is no step.
    if (pos2 == pos1)
        return;
    lastDragTime = Time::RealNow();
    dir = {pos2.x - pos1.x, pos2.y - pos1.y};
    settings.cameraControllerMenu->Move({dir.x, dir.y, 0});
    velocity = dir;
    pos1 = pos2;
}

void UIMenuManager::EndDrag(Vector2) {
    if (!swipeIsBegin)
        return;
    if (Time::RealNow() - lastDragTime > FlickMostRest)
        velocity = dir = {};
    settings.cameraControllerMenu->FastSwipe(velocity, dir);
    pos1 = pos2 = {};
    dir = {};
    swipeIsBegin = false;
    isFirstVelocityCheck = true;
}

void UIMenuManager::CheckTargetLocation(int target) {
    cameraPosIndex = target;
    GameDataManager::CurrentLocationIndex = target;
    if (target > GameDataManager::LastOpenLocationIndex || target == snakePosIndex)
        return;
    snakePosIndex = target;
    SnakeHiding();
    SnakeAppears();
}

void UIMenuManager::SnakeHiding() {
    if (!snakeTransform)
        return;
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    SceneObject& snake = *snakeTransform;
    Tweens::Kill(snake);
    snake.SetLocalScale(0.0f);
    Instantiate(settings.cloudsFx, {.position = snake.Position(), .rotation = NoRotation}).DestroyAfter(CloudsSeconds);
}

void UIMenuManager::SnakeAppears() {
    if (!snakeTransform)
        return;
    const std::size_t island = static_cast<std::size_t>(snakePosIndex);
    if (island >= locationsPreviews.size() || !locationsPreviews[island])
        return;
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    SceneObject& snake = *snakeTransform;
    const SceneObject& spot = locationsPreviews[island]->PositionForSnake();
    snake.SetPosition(spot.Position());
    snake.SetRotation(spot.Rotation());
    Tweens::Kill(snake);
    snake.SetLocalScale(Vector3(snakeScaleMultiply, 0, snakeScaleMultiply));
    Tweens::ScaleY(snake, snakeScaleMultiply, AppearSeconds).SetEase(Ease::OutElastic);
    Instantiate(settings.cloudsFx, {.position = snake.Position(), .rotation = NoRotation}).DestroyAfter(CloudsSeconds);
}

} // namespace Zorvek::Scripts::UI
