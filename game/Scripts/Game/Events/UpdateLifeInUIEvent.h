// A message of the bus. The player's lives left, as decimal text.
#pragma once

#include "game/Zorvek.h"

#include <string>

namespace Zorvek::Scripts::Game::Events {

struct UpdateLifeInUIEvent {
    std::string LifeCount;
};

} // namespace Zorvek::Scripts::Game::Events
