// A coin lying on the island. Eaten, it is gone, except on the bonus level, where the snake keeps it and drops it
// again by sprinting.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

class Coin : public Behaviour {};

} // namespace Zorvek::Scripts::Game
