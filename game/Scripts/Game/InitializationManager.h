// The level's set-up in the game scene. What the snakes read of it while they play.
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

class InitializationManager {
public:
    // Seconds that the running special boost lasts.
    static inline float CurrentSpecialBoostTime = 0;
};

} // namespace Zorvek::Scripts::Game
