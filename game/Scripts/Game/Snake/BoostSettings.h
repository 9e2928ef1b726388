// One timed boost: its icons, how long it runs, and whether and since when it runs. Time is the device's clock, so a
// boost runs on while the game is closed.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/resources/Data.h"
#include "engine/resources/Sprite.h"
#include "game/Scripts/Game/Data/BoostType.h"

namespace Zorvek::Scripts::Game::Snake {

class BoostSettings {
public:
    const Sprite& BoostIconForShop() const { return boostIconForShop; }
    const Sprite& InactiveBoostIconForShop() const { return inactiveBoostIconForShop; }
    const Sprite& BoostIconForGame() const { return boostIconForGame; }
    // Seconds.
    int BoostTime() const { return boostTime; }
    Game::BoostType BoostType() const { return boostType; }

    // The boost runs.
    bool IsSelected = false;
    // When it was taken.
    DateTime StartTimer{};

    void LoadData();
    void Select();
    void Deselect();
    // Whole seconds left: negative once the time is over, more than BoostTime while the clock lies before the start.
    int RemainingSeconds() const;

    static void Fields(auto& self, auto field) {
        field("boostIconForShop", self.boostIconForShop);
        field("inactiveBoostIconForShop", self.inactiveBoostIconForShop);
        field("boostIconForGame", self.boostIconForGame);
        field("boostTime", self.boostTime);
        field("boostType", self.boostType);
    }

private:
    std::string KeyFor(std::string_view prefix) const;

    Sprite boostIconForShop;
    Sprite inactiveBoostIconForShop;
    Sprite boostIconForGame;
    int boostTime = 0;
    Game::BoostType boostType{};
};

} // namespace Zorvek::Scripts::Game::Snake
