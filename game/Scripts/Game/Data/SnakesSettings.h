// The snakes that levels are played with.
#pragma once

#include "engine/resources/Data.h"
#include "engine/scene/Template.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

// Holds one template for the player's snake and one for its opponents. The getters return
// references into this object, so they are valid only as long as it lives.
class SnakesSettings {
public:
    const Template& PlayerSnakes() const { return playerSnakes; }
    const Template& EnemySnakes() const { return enemySnakes; }

    static void Fields(auto& self, auto field) {
        field("playerSnakes", self.playerSnakes);
        field("enemySnakes", self.enemySnakes);
    }

private:
    Template playerSnakes;
    Template enemySnakes;
};

} // namespace Zorvek::Scripts::Game
