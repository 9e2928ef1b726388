// The timed boosts. The names end the boost's save keys and, lower-cased, its ad placement; the numbers are saved.
#pragma once

#include "engine/core/EnumNames.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

enum class BoostType { None, MultipleFruits, MultipleCoins, FruitMagnet, SizeSave, GhostPower, Immortal };

constexpr auto NamesOf(BoostType) {
    return std::array{"None", "MultipleFruits", "MultipleCoins", "FruitMagnet", "SizeSave", "GhostPower", "Immortal"};
}

} // namespace Zorvek::Scripts::Game
