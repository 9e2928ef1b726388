// Keeps an object facing the main camera, upright, as a sign held up to the viewer.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Snake {

class LookAtCamera : public Behaviour {
protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<SceneObject> camera;
};

} // namespace Zorvek::Scripts::Game::Snake
