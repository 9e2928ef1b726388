// A message of the bus. The player's snake has come to life.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Events {

struct SnakeIsActiveEvent {
    Ref<SceneObject> SnakeTransform;
};

} // namespace Zorvek::Scripts::Game::Events
