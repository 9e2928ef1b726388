// A flat picture in the world, facing its object's forward: the least that 2D art in a 3D scene needs.
#pragma once

#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

class SpriteRenderer : public Component {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Color color = Colors::White)
        : sprite(std::move(sprite)), color(color) {}

    Sprite sprite;
    // Multiplies the picture's own colours; its alpha fades the whole picture.
    Color color;
};

} // namespace Engine
