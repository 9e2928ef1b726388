// A message of the bus. Open the next island without its targets.
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Events {

struct UnlockLocationsEvent {};

} // namespace Zorvek::Scripts::Game::Events
