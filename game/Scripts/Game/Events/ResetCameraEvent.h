// A message of the bus. The player lost a life and has lives left.
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Events {

struct ResetCameraEvent {};

} // namespace Zorvek::Scripts::Game::Events
