/*
 * Turns drags and releases into travel along the islands. Move follows the drag, FastSwipe chooses
 * a snap or a jump on release, and both go through GlideTo to Arrive, which reports the island and
 * brings the menu back. isActive lasts from the first drag step to the arrival, so the menu is
 * hidden once per drag.
 */
#include "game/Scripts/UI/CameraControllerMenu.h"

#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/UIMenuManager.h"

#include <algorithm>
#include <cmath>

namespace Zorvek::Scripts::UI {

namespace {

// A flick of this many viewport heights in its last drag step moves one island for each island after the first.
constexpr float FlickIslandsPerStep = -5;
// A last drag step below this many viewport heights counts as none.
constexpr float NoFlick = 0.00001f;

// To the nearest whole number, halves to the even one.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

void CameraControllerMenu::OnCreate() {
    target = GameDataManager::CurrentLocationIndex;
}

int CameraControllerMenu::Count() const {
    return static_cast<int>(GameDataManager::Locations.size());
}

int CameraControllerMenu::Nearest() const {
    // With islands 15 apart, z = 38 gives 2.53 and so island 3. The result is not clamped here.
    return RoundHalfEven(Object().LocalPosition().z / step);
}

void CameraControllerMenu::Stop() {
    Tweens::Kill(Object());
    uiMenuManager->cameraIsActive = false;
}

void CameraControllerMenu::Move(Vector3 dir) {
    if (!isActive) {
        isActive = true;
        uiMenuManager->HideUI();
    }
    Vector3 position = Object().LocalPosition();
    // With four islands and a limit of 3 the rig can be dragged from -3 to 48.
    const float last = settings.swipeLimit + step * static_cast<float>(std::max(Count() - 1, 0));
    position.z = std::clamp(position.z - dir.y * settings.swipePower, -settings.swipeLimit, last);
    Object().SetLocalPosition(position);
    CheckUpdateData(false);
}

void CameraControllerMenu::CheckUpdateData(bool canTarget) {
    if (!canTarget)
        target = Nearest();
    uiMenuManager->CheckTargetLocation(target);
}

void CameraControllerMenu::FastSwipe(Vector2 velocity, Vector2 dir) {
    uiMenuManager->cameraIsActive = true;
    if (std::abs(velocity.y) <= settings.velocityCheck) {
        Snap();
        return;
    }
    // With five islands, a last step of -0.1 gives -5 * -0.1 * 4 = 2, two islands ahead. The clamp
    // below holds larger jumps to the row.
    const int offset =
        std::abs(dir.y) <= NoFlick ? 0 : RoundHalfEven(FlickIslandsPerStep * dir.y * static_cast<float>(Count() - 1));
    target = std::clamp(target + offset, 0, std::max(Count() - 1, 0));
    MoveToTarget(target);
}

void CameraControllerMenu::Snap() {
    target = std::clamp(Nearest(), 0, std::max(Count() - 1, 0));
    GlideTo(target);
}

void CameraControllerMenu::MoveToTarget(int island) {
    Tweens::Kill(Object());
    target = island;
    uiMenuManager->cameraIsActive = true;
    GlideTo(island);
}

void CameraControllerMenu::GlideTo(int island) {
    Tweens::Kill(Object());
    glide = Tweens::LocalMoveZ(Object(), step * static_cast<float>(island), settings.timeSwipe)
                .OnComplete({this, &CameraControllerMenu::Arrive});
}

void CameraControllerMenu::Arrive() {
    // Passes true so that the chosen target is reported as it is, not worked out again from the
    // position.
    CheckUpdateData(true);
    uiMenuManager->ShowUI();
    uiMenuManager->cameraIsActive = false;
    isActive = false;
}

} // namespace Zorvek::Scripts::UI
