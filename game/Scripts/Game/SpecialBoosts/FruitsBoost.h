// The fruit shower on the island. For now, taking it only frees the island for the next special boost and takes the
// pickup away; the shower of fruit itself is still to come.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/Data/GameDataManager.h"

namespace Zorvek::Scripts::Game::Special_Boosts {

class FruitsBoost : public Behaviour {
public:
    // The player's snake took it.
    void Activate() {
        GameDataManager::SpecialBoostIsActive = false;
        Object().Destroy();
    }
};

} // namespace Zorvek::Scripts::Game::Special_Boosts
