// On the bus: the menu is to jump to this level.
#pragma once

#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::CreativeSystem {

struct LevelSetEvent {
    int Level = 0;
};

} // namespace Brantel::Scripts::Systems::CreativeSystem
