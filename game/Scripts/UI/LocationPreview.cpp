/*
 * Records the fruits and their built scales once, then shrinks them to nothing and scales them
 * back whenever they go from hidden to shown.
 */
#include "game/Scripts/UI/LocationPreview.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace Zorvek::Scripts::UI {

void LocationPreview::OnCreate() {
    SceneObject& parent = *settings.parentForFoods;
    parent.Visit([this, &parent](SceneObject& object) {
        if (&object == &parent)
            return;
        // Both lists grow together, so an index means the same fruit in each; a vanished fruit is
        // later skipped, not erased.
        foods.emplace_back(object);
        foodsScales.push_back(object.LocalScale());
    });
}

void LocationPreview::SetData(bool showFoods) {
    settings.parentForFoods->SetShown(showFoods);
    if (showFoods && !isShow) {
        for (std::size_t index = 0; index < foods.size(); ++index) {
            if (!foods[index])
                continue;
            SceneObject& food = *foods[index];
            food.SetLocalScale(0.0f);
            // The draw is 0, 1 or 2, which gives a delay of 0, 0.1 or 0.2 seconds.
            const float delay = MostPopDelay * static_cast<float>(Random::Range(0, 3)) / 2;
            Tweens::Scale(food, foodsScales[index], PopSeconds).SetEase(Ease::OutBack).SetDelay(delay);
        }
    }
    isShow = showFoods;
}

} // namespace Zorvek::Scripts::UI
