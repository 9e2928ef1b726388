// A message of the bus. The result of a level that ended, or that the player left and banked.
#pragma once

#include "game/Scripts/Game/Data/LocationProgress.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Events {

struct LoadLocationProgressEvent {
    Game::LocationProgress LocationProgress;
};

} // namespace Zorvek::Scripts::Game::Events
