// One snake's line in the in-level ranking. The in-level screen makes the records and marks the leader; the snake's
// body names its record and keeps its level up to date.
#pragma once

#include "engine/core/Ref.h"
#include "game/Zorvek.h"

#include <string>

namespace Zorvek::Scripts::UI {

class SnakeData : public Tracked {
public:
    SnakeData() = default;

    std::string SnakeName;
    int Level = 0;
    bool Leader = false;
};

} // namespace Zorvek::Scripts::UI
