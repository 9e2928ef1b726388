/*
 * Fills the target's picture and count, then shows either the count or the mark of a met target,
 * never both.
 */
#include "game/Scripts/UI/FoodMenuPreview.h"

#include "game/Scripts/Game/Data/GameDataManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zorvek::Scripts::UI {

void FoodMenuPreview::SetData(FoodType foodType, int currentFoodCount, int needFoodCount) {
    if (const FoodSettings* food = GameDataManager::GetFoodSettingsByType(foodType))
        settings.image->sprite = food->Sprite();
    // The colour travels inside the text as a markup tag, so the collected number keeps the
    // label's own colour.
    settings.foodCountText->SetText(fmt::format("{}<color={}>/{}</color>", currentFoodCount,
                                                ToRGBHex(settings.currentCountFoodColor), needFoodCount));
    const bool isMet = currentFoodCount >= needFoodCount;
    settings.recruited->SetShown(isMet);
    settings.foodCountText->Object().SetShown(!isMet);
}

std::string FoodMenuPreview::ToRGBHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

// The cast drops the fraction, so 0.5 gives 127.5 and then 127, written 7F; the clamp keeps the
// product within a byte.
std::uint8_t FoodMenuPreview::ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255);
}

} // namespace Zorvek::Scripts::UI
