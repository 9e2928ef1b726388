/*
 * Shows a count and remembers it as the start of the later count-up, so SetData has to come before
 * UpdateDataAfterBonus.
 */
#include "game/Scripts/UI/FoodPreview.h"

#include "engine/tween/Tween.h"
#include "game/Scripts/UI/CountUp.h"

#include <fmt/format.h>

namespace Zorvek::Scripts::UI {

void FoodPreview::SetData(const Sprite& sprite, int foodCount) {
    image->sprite = sprite;
    foodCountText->SetText(fmt::format("{}", foodCount));
    oldFoodCount = foodCount;
}

void FoodPreview::UpdateDataAfterBonus(int foodCount) {
    foodCountText->SetText(fmt::format("{}", foodCount));
    SceneObject& number = foodCountText->Object();
    // Half the time goes up and half down, 0.25 seconds each, so the swell lasts as long as the
    // count.
    Tweens::Scale(number, SwellScale, CountUpSeconds / 2)
        .InRealTime()
        .Then(Tweens::Scale(number, 1, CountUpSeconds / 2).InRealTime());
    // The end screens keep the time scale at 0, so the count runs in real time.
    const int from = oldFoodCount;
    // The start is captured by value, so a SetData during the run does not shift it.
    StartRoutine(CountUp(CountUpSeconds, [this, from, foodCount](float share) {
        foodCountText->SetText(fmt::format("{}", CountedValue(from, foodCount, share)));
    }));
}

} // namespace Zorvek::Scripts::UI
