// The result of one level: the foods eaten by type, in the order the island lists them, the snake's level and the
// coins. A bonus level has no foods and level 0.
#pragma once

#include "game/Scripts/Game/Data/FoodType.h"

#include <vector>

namespace Zorvek::Scripts::Game {

struct LocationProgress {
    std::vector<FoodType> FoodTypes;
    // As long as FoodTypes.
    std::vector<int> FoodsCount;
    int Level = 0;
    int CoinsCount = 0;
};

} // namespace Zorvek::Scripts::Game
