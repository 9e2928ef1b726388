// The menu camera's rig, which glides along the row of islands. A drag moves it directly; on release it snaps to the
// nearest island or, after a flick, jumps ahead or back by the flick's strength. The island it is at or heading for
// becomes the current one through the menu's CheckTargetLocation, and the menu's buttons are hidden while a drag
// moves it and shown again once it comes to rest.
//
// The rig's local z runs along the world's forward axis and is 0 at the first island.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

class UIMenuManager;

class CameraControllerMenu final : public Behaviour {
public:
    struct Settings {
        // A last drag step, in viewport heights, at or below which a release snaps instead of jumping.
        float velocityCheck = 0.005f;
        // Seconds that a snap or a jump takes.
        float timeSwipe = 0.5f;
        // World units of travel per viewport height of vertical drag.
        float swipePower = 1;
        // How far, in world units, a drag may pull the camera past the first and the last island.
        float swipeLimit = 3;
    };

    // The distance between two islands along the rig's local z.
    static constexpr float step = 15;

    explicit CameraControllerMenu(const Settings& settings) : settings(settings) {}

    // The menu, which the scene wires once both are made.
    Ref<UIMenuManager> uiMenuManager;

    // Stops a glide where it is.
    void Stop();
    // A drag step in viewport units; only its y counts.
    void Move(Vector3 dir);
    // Tells the menu which island the camera is at; with canTarget off, the nearest one becomes the target first.
    void CheckUpdateData(bool canTarget);
    // On release: a snap, or a jump by the last drag step.
    void FastSwipe(Vector2 velocity, Vector2 dir);
    void Snap();
    void MoveToTarget(int target);

    int Target() const { return target; }
    bool IsActive() const { return isActive; }
    const Settings& Tuning() const { return settings; }

protected:
    void OnCreate() override;

private:
    void Arrive();
    int Count() const;
    int Nearest() const;
    void GlideTo(int island);

    Settings settings;
    int target = 0;
    bool isActive = false;
    Tween glide;
};

} // namespace Zorvek::Scripts::UI
