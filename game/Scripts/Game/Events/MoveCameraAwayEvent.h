// A message of the bus. The player's snake grew by a segment (true) or lost one (false).
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Events {

struct MoveCameraAwayEvent {
    bool CanMoveAway = false;
};

} // namespace Zorvek::Scripts::Game::Events
