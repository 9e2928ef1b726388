// A picture of one fruit, for fruit that flies across the menu.
#pragma once

#include "engine/canvas/Graphics.h"
#include "game/Scripts/Game/Data/FoodType.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

class FoodAnimationPreview final : public Component {
public:
    explicit FoodAnimationPreview(Image& previewImage) : previewImage(previewImage) {}

    // Shows the food's sprite.
    void SetData(FoodType foodType);

private:
    Required<Image> previewImage;
};

} // namespace Zorvek::Scripts::UI
