/*
 * Swaps the picture to the sprite of the given food type, and keeps the present one if that type
 * has no settings.
 */
#include "game/Scripts/UI/FoodAnimationPreview.h"

#include "game/Scripts/Game/Data/GameDataManager.h"

namespace Zorvek::Scripts::UI {

void FoodAnimationPreview::SetData(FoodType foodType) {
    if (const FoodSettings* food = GameDataManager::GetFoodSettingsByType(foodType))
        previewImage->sprite = food->Sprite();
}

} // namespace Zorvek::Scripts::UI
