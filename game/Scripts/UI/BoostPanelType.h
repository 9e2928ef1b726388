// How the boosts panel was opened: as the shop of boosts, from which the player goes back to the menu, or before a
// level, which then starts with the boost taken or without one.
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

enum class BoostPanelType { Shop = 0, PreStart = 1 };

} // namespace Zorvek::Scripts::UI
