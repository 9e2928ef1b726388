// The coins-only bonus level, earned by banking fruit, and its saved counter.
#pragma once

#include "engine/resources/Data.h"
#include "engine/scene/Template.h"
#include "game/Zorvek.h"

#include <string>

namespace Zorvek::Scripts::Game {

class BonusLevelSettings {
public:
    const Template& CoinGameObject() const { return coinGameObject; }
    int CoinsAmount() const { return coinsAmount; }
    int NeedAmountFruits() const { return needAmountFruits; }

    // The counter as the menu last showed it.
    int LastAmountFruits = 0;
    // Fruit toward the target, from 0 to NeedAmountFruits.
    int CurrentAmountFruits = 0;
    // The target was reached: the bonus level can be started.
    bool Available = false;
    // The level being set up or played is the bonus level. Kept in memory only.
    bool Active = false;

    // `name` is the asset's own, which begins its save keys.
    void Initialize(std::string name);
    void Advance(int amount);
    void UpdateLastAmountFruits() { LastAmountFruits = CurrentAmountFruits; }
    void Activate() { Active = true; }
    void Reset();

    static void Fields(auto& self, auto field) {
        field("coinGameObject", self.coinGameObject);
        field("coinsAmount", self.coinsAmount);
        field("needAmountFruits", self.needAmountFruits);
    }

private:
    std::string CurrentAmountFruitsKey() const { return name + "currentAmountFruits"; }
    std::string AvailableKey() const { return name + "available"; }

    Template coinGameObject;
    int coinsAmount = 0;
    int needAmountFruits = 0;
    std::string name;
};

} // namespace Zorvek::Scripts::Game
