// The characters a snake can look like. The names end the per-skin save keys and, lower-cased, name the skin in
// analytics; the numbers are saved. Neither may change.
#pragma once

#include "engine/core/EnumNames.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

enum class SkinType {
    Crocodile,
    Dragon,
    Korgy,
    Panda,
    Platypus,
    Rhino,
    Snake,
    Sphynx,
    Unicorn,
    Yeti,
    Alien,
    Leopard,
    Zebra,
    Llama,
    Kong,
    MechRabbit,
    Parrot,
    PinkPanther,
    HuggyWuggy,
    Creeper,
};

constexpr auto NamesOf(SkinType) {
    return std::array{"Crocodile", "Dragon",     "Korgy",  "Panda",       "Platypus",   "Rhino",  "Snake",
                      "Sphynx",    "Unicorn",    "Yeti",   "Alien",       "Leopard",    "Zebra",  "Llama",
                      "Kong",      "MechRabbit", "Parrot", "PinkPanther", "HuggyWuggy", "Creeper"};
}

} // namespace Zorvek::Scripts::Game
