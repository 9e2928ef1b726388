// The framework's own message: asks the menu to jump to a level, from the debug options.
#pragma once

namespace Brantel::Scripts::Systems::PubSubSystem {

struct LevelSetEvent {
    int Level = 0;
};

} // namespace Brantel::Scripts::Systems::PubSubSystem
