// Every kind of food: the pickup, the model shown in menus, and the icon.
#pragma once

#include "engine/resources/Data.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Template.h"
#include "game/Scripts/Game/Data/FoodType.h"

#include <vector>

namespace Zorvek::Scripts::Game {

// Pairs a food type with its two models and its icon; GameDataManager::GetFoodSettingsByType
// searches a list of these by FoodType.
class FoodSettings {
public:
    const Template& FoodGameObject() const { return foodGameObject; }
    const Template& FoodForMenuGameObject() const { return foodForMenuGameObject; }
    // The type is written Game::FoodType because the method of the same name hides the plain name
    // inside this class.
    Game::FoodType FoodType() const { return foodType; }
    const Engine::Sprite& Sprite() const { return sprite; }

    // Since self is a deduced reference, the one list of names and members serves const and
    // non-const objects alike.
    static void Fields(auto& self, auto field) {
        field("foodGameObject", self.foodGameObject);
        field("foodForMenuGameObject", self.foodForMenuGameObject);
        field("foodType", self.foodType);
        field("sprite", self.sprite);
    }

private:
    Template foodGameObject;
    Template foodForMenuGameObject;
    // The braces make this 0, which is Apple, until a field sets it.
    Game::FoodType foodType{};
    Engine::Sprite sprite;
};

class FoodsSettings {
public:
    const std::vector<FoodSettings>& Foods() const { return foods; }

    static void Fields(auto& self, auto field) { field("foods", self.foods); }

private:
    std::vector<FoodSettings> foods;
};

} // namespace Zorvek::Scripts::Game
