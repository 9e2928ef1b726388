// A message of the bus. The player chose to leave the level: it is banked as it stands.
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Events {

struct SaveLocationProgressEvent {};

} // namespace Zorvek::Scripts::Game::Events
