/*
 * Loads the ladder and the saved progress, then climbs as points come in. The ranks are loaded
 * before the index, which is fitted to their number. The index is saved in its own right and not
 * worked out from the points at launch.
 */
#include "framework/Scripts/Systems/RankingSystem/RankingManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "framework/Scripts/Utilities/BrantelResourcesPaths.h"

#include <algorithm>

namespace Brantel::Scripts::Systems::RankingSystem {

void RankingManager::Initialize() {
    ranks.clear();
    for (const std::string& path : Resources::List(BrantelResourcesPaths::RankingSystem))
        ranks.push_back(Resources::Load(path).As<RankSettings>());
    if (ranks.empty())
        Log::Warning("There are no rank assets in \"{}\": the ranking has no ranks",
                     BrantelResourcesPaths::RankingSystem);
    currentRankPoints = SaveManager::Load(BrantelSaveKeys::CurrentRankPoints, 0);
    // A saved index from a longer ladder, or a damaged one, stands on the nearest rank there is.
    const int saved = SaveManager::Load(BrantelSaveKeys::CurrentRankIndex, 0);
    // With 5 ranks a saved 7 becomes 4 and a saved -2 becomes 0. The inner max keeps the upper
    // bound at 0 for an empty ladder, since clamp needs bounds in order.
    currentRankIndex = std::clamp(saved, 0, std::max(static_cast<int>(ranks.size()) - 1, 0));
}

const RankSettings* RankingManager::CurrentRank() {
    return ranks.empty() ? nullptr : &ranks[static_cast<std::size_t>(currentRankIndex)];
}

void RankingManager::AddRankPoints(int points) {
    currentRankPoints += points;
    // Only the next rank is looked at, so targets have to ascend. With targets 0, 100 and 250,
    // going from 80 to 280 points climbs two ranks and announces both.
    while (currentRankIndex + 1 < static_cast<int>(ranks.size()) &&
           currentRankPoints >= ranks[static_cast<std::size_t>(currentRankIndex + 1)].targetPoints) {
        ++currentRankIndex;
        SaveManager::Save(BrantelSaveKeys::CurrentRankIndex, currentRankIndex);
        OnRankUp(ranks[static_cast<std::size_t>(currentRankIndex)]);
    }
    SaveManager::Save(BrantelSaveKeys::CurrentRankPoints, currentRankPoints);
}

} // namespace Brantel::Scripts::Systems::RankingSystem
