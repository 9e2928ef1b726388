// One fruit target of a closed island in the menu: the fruit's picture and "collected/needed", or a tick once the
// target is met.
#pragma once

#include "engine/canvas/Graphics.h"
#include "game/Scripts/Game/Data/FoodType.h"
#include "game/Zorvek.h"

#include <cstdint>
#include <string>

namespace Zorvek::Scripts::UI {

class FoodMenuPreview final : public Component {
public:
    struct Settings {
        Required<Image> image;
        Required<Label> foodCountText;
        // The mark of a met target.
        Required<SceneObject> recruited;
        // The colour of the slash and the target in the count.
        Color currentCountFoodColor;
    };

    explicit FoodMenuPreview(const Settings& settings) : settings(settings) {}

    void SetData(FoodType foodType, int currentFoodCount, int needFoodCount);

    // "#RRGGBB" of a colour's red, green and blue.
    static std::string ToRGBHex(Color color);
    // The whole part of a share of 255, the share held to 0 to 1.
    static std::uint8_t ToByte(float value);

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::UI
