// A number on a screen that runs from one value to another, in real time, so that it moves while the game stands
// still behind an end screen.
#pragma once

#include "engine/routines/Routine.h"
#include "game/Zorvek.h"

#include <functional>

namespace Zorvek::Scripts::UI {

// The whole part of the count `share` (0 to 1) of the way from `from` to `to`.
int CountedValue(int from, int to, float share);

// Calls `show` with the share of `seconds` gone: 0 at once, then once a frame, and last with exactly 1.
Routine CountUp(float seconds, std::function<void(float share)> show);

} // namespace Zorvek::Scripts::UI
