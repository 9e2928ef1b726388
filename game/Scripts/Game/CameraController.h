// The camera rig of the game scene. The rig stays at height 0 and follows the player's snake with a look-ahead along
// its heading, on a critically damped spring that tightens while the snake sprints or the rainbow ball runs. The camera
// is a child of the rig; the scene sets its offset and angle, and the rig moves it only to step back a little as the
// player's snake grows, forward as it shrinks, and home again after a lost life.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Game/Events/MoveCameraAwayEvent.h"
#include "game/Scripts/Game/Events/ResetCameraEvent.h"

namespace Zorvek::Scripts::Game {

class CameraController : public Behaviour {
public:
    struct Settings {
        Required<SceneObject> camera;
    };

    // World units of one grow or shrink step.
    static constexpr float MoveStep = 0.1f;
    // The goal lies ahead of the snake by this share of the rig's lag.
    static constexpr float Multiplier = 0.75f;
    // Seconds of a step and of a reset.
    static constexpr float StepTime = 1;
    static constexpr float ResetTime = 1;
    // The spring, calm and while the snake hurries: seconds to close the gap, and the fastest it moves.
    static constexpr float SmoothTime = 0.3f;
    static constexpr float MaxSpeed = 6;
    static constexpr float FastSmoothTime = 0.15f;
    static constexpr float FastMaxSpeed = 15;

    explicit CameraController(const Settings& settings) : camera(settings.camera) {}

    void SetTarget(SceneObject& newTarget) { target = newTarget; }
    SceneObject* Target() const { return target.Get(); }
    SceneObject& Camera() const { return *camera; }
    bool CameraIsResetting() const { return cameraIsResetting; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

private:
    void ResetCamera();
    void MoveCameraAway(const Events::MoveCameraAwayEvent& data);

    Required<SceneObject> camera;
    Ref<SceneObject> target;
    Vector3 currentVelocity{};
    Vector3 newPos{};
    Vector3 startPos{};
    bool cameraIsResetting = false;
};

} // namespace Zorvek::Scripts::Game
