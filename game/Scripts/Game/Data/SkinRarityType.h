// How rare a skin is. Lower-cased, the name is the rarity in analytics.
#pragma once

#include "engine/core/EnumNames.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

enum class SkinRarityType { Common, Rare, Epic, Event };

constexpr auto NamesOf(SkinRarityType) {
    return std::array{"Common", "Rare", "Epic", "Event"};
}

} // namespace Zorvek::Scripts::Game
