// What the tests of the data store share: quick ways to find the shipped assets and to write a level's result.
#pragma once

#include "game/Scripts/Game/Data/GameDataManager.h"
#include "tests/support/Phone.h"

#include <algorithm>
#include <stdexcept>

namespace Zorvek::Tests {

using namespace Scripts::Game;

// Gives a reference into the loaded list, so tests can change the live asset and compare its
// address with CurrentSkin. Use it while the managers are up. A missing type throws and names
// itself, where a null would fail later and less clearly.
inline SkinSettings& SkinOf(SkinType type) {
    const auto found = std::ranges::find(GameDataManager::SkinsSettings, type, &SkinSettings::SkinType);
    if (found == GameDataManager::SkinsSettings.end())
        throw std::logic_error("no skin " + NameOf(type));
    return *found;
}

// Works like SkinOf, on the loaded boosts.
inline Snake::BoostSettings& BoostOf(BoostType type) {
    const auto found = std::ranges::find(GameDataManager::BoostSettings, type, &Snake::BoostSettings::BoostType);
    if (found == GameDataManager::BoostSettings.end())
        throw std::logic_error("no boost " + NameOf(type));
    return *found;
}

// Fills two parallel lists, where one index holds a food and its count. Order, repeated foods and
// negative counts pass through unchanged, so tests can feed in odd results.
inline LocationProgress Result(std::vector<std::pair<FoodType, int>> foods, int level = 0, int coins = 0) {
    LocationProgress result{.Level = level, .CoinsCount = coins};
    for (const auto& [type, count] : foods) {
        result.FoodTypes.push_back(type);
        result.FoodsCount.push_back(count);
    }
    return result;
}

// A skin asset in the tuning's own form.
inline std::string SkinJson(std::string_view type, std::string_view rarity, std::string_view unlock,
                            bool unlockFromStart = false, int levelIndex = 0) {
    // The placeholders are numbered because the type is used several times, and a bool prints as
    // true or false, which is valid JSON.
    return fmt::format(R"({{"head": "Snakes/{0}/Head", "body": "Snakes/{0}/Body", "tail": "Snakes/{0}/Tail",
        "skinIcon": "Models/Snakes/{0}/Head", "speedBoostEmissionColor": "#FFFFFF", "skinType": "{0}",
        "skinRarityType": "{1}", "unlockFromStart": {3}, "levelIndex": {4}, "unlockType": "{2}",
        "avdCountForUnlock": 3, "availableForShop": true}})",
                       type, rarity, unlock, unlockFromStart, levelIndex);
}

} // namespace Zorvek::Tests
