#include "game/Scripts/Game/Special_Boosts/FruitsBoost.h"

#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Special_Boosts/Shower.h"

namespace Zorvek::Scripts::Game::Special_Boosts {

void FruitsBoost::OnCreate() {
    const LocationSettings& location = GameDataManager::Locations[GameDataManager::CurrentLocationIndex];
    foodType = location.FoodsSettingsForLocation().front().FoodType();
    if (const FoodSettings* food = GameDataManager::GetFoodSettingsByType(foodType))
        Instantiate(food->FoodForMenuGameObject(), {.parent = *target}).SetLocalScale(1);
}

void FruitsBoost::Activate() {
    // Without the fruit's settings the shower is empty, but the boost still goes, so that the next one can come.
    const FoodSettings* food = GameDataManager::GetFoodSettingsByType(foodType);
    Shower(Object(), food ? food->FoodGameObject() : Template(), food ? FruitCount : 0, groundLayer);
}

} // namespace Zorvek::Scripts::Game::Special_Boosts
