// One rival of a leaderboard, saved as part of its list.
#pragma once

#include "game/Zorvek.h"

#include <string>

namespace Zorvek::Scripts::UI::Leaderboard {

struct EnemyDataForLeaderBoard {
    std::string Name;
    int FruitsCount = 0;

    static void Fields(auto& self, auto field) {
        field("Name", self.Name);
        field("FruitsCount", self.FruitsCount);
    }
};

} // namespace Zorvek::Scripts::UI::Leaderboard
