// How a skin is won: in the shop's random draw, by watching ads, or by reaching its island and then watching ads.
#pragma once

#include "engine/core/EnumNames.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

enum class UnlockType { Random, Advertising, LevelAndAdvertising };

constexpr auto NamesOf(UnlockType) {
    return std::array{"Random", "Advertising", "LevelAndAdvertising"};
}

} // namespace Zorvek::Scripts::Game
