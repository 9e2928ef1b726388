// A message of the bus. A rival died; this is its object, to be placed again and revived.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Events {

struct ReviveSnakeEvent {
    Ref<SceneObject> Transform;
};

} // namespace Zorvek::Scripts::Game::Events
