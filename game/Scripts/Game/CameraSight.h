// The level camera's sight: the trigger, tagged as the camera's, that reaches from the camera toward the player's snake
// and turns the obstacles it meets see-through (Obstacle). The rig looks ahead of the snake and steps back as the snake
// grows, so a sight fixed along the camera's axis would end beside the head or short of it and miss a palm's crown
// that hides it; each step the sight is aimed at the snake instead, and its far end brought to it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/CameraController.h"

namespace Zorvek::Scripts::Game {

class CameraSight : public Behaviour {
public:
    struct Settings {
        Required<CameraController> rig;
        // On the sight's own object, which is a child of the camera.
        Required<BoxCollider> box;
        // The sight stops this short of the snake, so that what stands beside the snake does not fade.
        float stopsShort = 1;
    };

    explicit CameraSight(const Settings& settings)
        : rig(settings.rig), box(settings.box), stopsShort(settings.stopsShort) {}

protected:
    void OnPhysicsStep() override;

private:
    Required<CameraController> rig;
    Required<BoxCollider> box;
    float stopsShort;
};

} // namespace Zorvek::Scripts::Game
