// The kinds of daily challenge and the states one goes through. The names are written to the store and the tuning.
#pragma once

#include "engine/core/EnumNames.h"
#include "game/Zorvek.h"

#include <cstdint>

namespace Zorvek::Scripts::Game::Challenges_System {

enum class ChallengeType : std::int32_t {
    ActivateSpecialBoost,
    BecomeLeader,
    UnlockCommonSkin,
    CollectCoins,
    GoThroughYourself,
    KillEnemies,
    PlayTime,
    UnlockRareSkin,
    CollectAnyFruit,
    CollectSpecificFruit,
    UnlockEpicSkin,
};

constexpr auto NamesOf(ChallengeType) {
    return std::array{"ActivateSpecialBoost", "BecomeLeader",         "UnlockCommonSkin", "CollectCoins",
                      "GoThroughYourself",    "KillEnemies",          "PlayTime",         "UnlockRareSkin",
                      "CollectAnyFruit",      "CollectSpecificFruit", "UnlockEpicSkin"};
}

enum class ChallengeState : std::int32_t { Uncompleted, Completed, Claimed };

constexpr auto NamesOf(ChallengeState) {
    return std::array{"Uncompleted", "Completed", "Claimed"};
}

} // namespace Zorvek::Scripts::Game::Challenges_System
