// A pickup that wanders the island and gives a short effect when taken.
#pragma once

#include "engine/resources/Data.h"
#include "engine/scene/Template.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

class SpecialBoostSettings {
public:
    const Template& SpecialBoost() const { return specialBoost; }
    // Seconds.
    float BoostTime() const { return boostTime; }

    static void Fields(auto& self, auto field) {
        field("specialBoost", self.specialBoost);
        field("boostTime", self.boostTime);
    }

private:
    Template specialBoost;
    float boostTime = 0;
};

} // namespace Zorvek::Scripts::Game
