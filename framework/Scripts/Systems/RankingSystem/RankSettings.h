// One rank of the ladder: one asset in the folder "Ranking System", in file-name order from the lowest rank.
#pragma once

#include "engine/resources/Sprite.h"
#include "framework/Brantel.h"

#include <string>

namespace Brantel::Scripts::Systems::RankingSystem {

struct RankSettings {
    std::string rankName;
    Sprite rankSprite;
    // The rank points at which this rank is reached.
    int targetPoints = 0;

    static void Fields(auto& self, auto field) {
        field("rankName", self.rankName);
        field("rankSprite", self.rankSprite);
        field("targetPoints", self.targetPoints);
    }
};

} // namespace Brantel::Scripts::Systems::RankingSystem
