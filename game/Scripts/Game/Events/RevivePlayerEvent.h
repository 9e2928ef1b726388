// A message of the bus. The player watched the revive ad.
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Events {

struct RevivePlayerEvent {};

} // namespace Zorvek::Scripts::Game::Events
