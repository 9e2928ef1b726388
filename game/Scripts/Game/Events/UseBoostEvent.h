// A message of the bus. The sprint starts (true) or stops (false).
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Events {

struct UseBoostEvent {
    bool UseBoost = false;
};

} // namespace Zorvek::Scripts::Game::Events
