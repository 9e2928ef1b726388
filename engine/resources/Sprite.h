// Names a picture. It is only drawn, at the size it is needed in, when it first comes on screen.
#pragma once

#include "engine/resources/Data.h"

namespace Engine {

// The path is that of an SVG file ("UI/Icons/Coin") or of a model recipe ("Models/Foods/Apple"), whose icon it is.
struct Sprite {
    std::string path;

    static Sprite From(const Data& path) { return {path.As<std::string>()}; }
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Sprite&) const = default;
    bool Exists() const;
};

} // namespace Engine
