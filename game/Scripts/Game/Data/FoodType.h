// The fruits and foods. The numbers are kept in saved lists, so they never change.
#pragma once

#include "engine/core/EnumNames.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

enum class FoodType {
    Apple,
    Banana,
    Orange,
    Pineapple,
    Strawberry,
    Cherry,
    Pear,
    DragonFruit,
    Watermelon,
    PricklyPear,
    Pomegranate,
    Mango,
    Broccoli,
    Carrot,
    Pumpkin,
    Grapes,
    Cheese,
    Pepper,
    Sushi,
};

constexpr auto NamesOf(FoodType) {
    return std::array{"Apple",       "Banana",     "Orange",      "Pineapple",   "Strawberry", "Cherry",   "Pear",
                      "DragonFruit", "Watermelon", "PricklyPear", "Pomegranate", "Mango",      "Broccoli", "Carrot",
                      "Pumpkin",     "Grapes",     "Cheese",      "Pepper",      "Sushi"};
}

} // namespace Zorvek::Scripts::Game
