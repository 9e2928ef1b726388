// A plain lawn in the sun with the level's camera, its destroy queue and its pop effect: somewhere to put snakes down
// and watch them, away from any island.
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Content {

// The lawn's top.
constexpr float YardGroundHeight = 0;

void RegisterSnakeYard();

} // namespace Zorvek::Content
