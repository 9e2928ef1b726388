// A saved fruit tally: each type once, with its count at the same place, and coins.
#pragma once

#include "game/Scripts/Game/Data/FoodType.h"

#include <vector>

namespace Zorvek::Scripts::Game {

struct Inventory {
    std::vector<FoodType> FoodsTypes;
    // As long as FoodsTypes.
    std::vector<int> FoodsCount;
    int CoinsCount = 0;

    static void Fields(auto& self, auto field) {
        field("FoodsTypes", self.FoodsTypes);
        field("FoodsCount", self.FoodsCount);
        field("CoinsCount", self.CoinsCount);
    }
};

} // namespace Zorvek::Scripts::Game
