// A ladder of ranks climbed with rank points, both kept across launches.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Brantel.h"
#include "framework/Scripts/Systems/RankingSystem/RankSettings.h"

#include <vector>

namespace Brantel::Scripts::Systems::RankingSystem {

class RankingManager {
public:
    // Without any rank asset the ladder is empty: that is logged, and points are still counted.
    static void Initialize();

    static const std::vector<RankSettings>& Ranks() { return ranks; }
    static int CurrentRankIndex() { return currentRankIndex; }
    static int CurrentRankPoints() { return currentRankPoints; }
    // Null while the ladder is empty.
    static const RankSettings* CurrentRank();

    // Adds points, climbs every rank they reach, announcing each, and saves both.
    static void AddRankPoints(int points);

    static inline Signal<const RankSettings& /*newRank*/> OnRankUp;

private:
    static inline std::vector<RankSettings> ranks;
    static inline int currentRankIndex = 0;
    static inline int currentRankPoints = 0;
};

} // namespace Brantel::Scripts::Systems::RankingSystem
