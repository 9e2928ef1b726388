// The full-screen shield that swallows every touch while a screen waits for an ad or plays an animation that must not
// be interrupted. There is no counting: one release undoes any number of blocks. Each scene that asks for ads holds
// one, and it starts released, so a scene change also lifts a block that an ad of the scene before never ended.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

class DeactivateTouchManager final : public Behaviour {
public:
    // The shield of the manager made last.
    static inline Ref<SceneObject> Block;

    // A full-screen object whose graphic blocks touches.
    explicit DeactivateTouchManager(SceneObject& block) : block(block) {}

    static void DeactivateTouch();
    static void ActivateTouch();
    // Whether touches are being swallowed now.
    static bool IsBlocked();

protected:
    void OnCreate() override;

private:
    Required<SceneObject> block;
};

} // namespace Zorvek::Scripts::UI
