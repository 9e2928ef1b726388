// The fruit shower: shows the first fruit of the island it lies on, and throws 30 of that fruit round it when the
// player takes it.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/Data/FoodType.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Special_Boosts {

class FruitsBoost : public Behaviour {
public:
    struct Settings {
        LayerMask groundLayer;
        // Where the fruit on show sits.
        Required<SceneObject> target;
    };

    static constexpr int FruitCount = 30;

    explicit FruitsBoost(const Settings& settings) : groundLayer(settings.groundLayer), target(settings.target) {}

    // The player took it.
    void Activate();
    Game::FoodType FoodType() const { return foodType; }

protected:
    void OnCreate() override;

private:
    LayerMask groundLayer;
    Required<SceneObject> target;
    Game::FoodType foodType{};
};

} // namespace Zorvek::Scripts::Game::Special_Boosts
