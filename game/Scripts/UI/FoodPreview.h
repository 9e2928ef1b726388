// One fruit counter of a level's end screen: the fruit's picture and how many of it the level brought. After the
// doubling bonus its count runs up to the doubled one while the number swells once.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

class FoodPreview final : public Behaviour {
public:
    struct Settings {
        Required<Image> image;
        Required<Label> foodCountText;
    };

    // Real seconds the count takes to reach the doubled one, and the swell of the number meanwhile.
    static constexpr float CountUpSeconds = 0.5f;
    static constexpr float SwellScale = 1.5f;

    explicit FoodPreview(const Settings& settings) : image(settings.image), foodCountText(settings.foodCountText) {}

    void SetData(const Sprite& sprite, int foodCount);
    void UpdateDataAfterBonus(int foodCount);

    // The count first shown.
    int OldFoodCount() const { return oldFoodCount; }

private:
    Required<Image> image;
    Required<Label> foodCountText;
    int oldFoodCount = 0;
};

} // namespace Zorvek::Scripts::UI
