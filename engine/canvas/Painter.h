// Flat drawing. The canvas describes a frame to a Painter, back to front; the renderer supplies one that draws.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/resources/Sprite.h"

#include <glm/mat3x3.hpp>

namespace Engine {

class Camera;
class ParticleSystem;
class TextLayout;
struct TextStyle;

// How much of an image shows: all of it, a share from the left or from the bottom, or a share of a turn clockwise
// from twelve o'clock.
enum class Fill { Whole, LeftToRight, BottomToTop, Clockwise };

struct SpriteLook {
    Color color = Colors::White;
    // Above 0: the sprite is sliced, and this much of each edge, in the SVG's own units, keeps its size.
    float border = 0;
    bool keepsAspect = false;
    Fill fill = Fill::Whole;
    float fillAmount = 1;
};

class Painter {
public:
    virtual ~Painter() = default;

    // From the space of the following calls to pixels from the bottom-left corner of the screen.
    virtual void SetTransform(const glm::mat3& toPixels) = 0;
    // Clips nest, and are upright on screen: a rectangle of the present space is clipped to by its bounds. What is
    // drawn fades out over the last `softEdge` units inside them, units of the present space.
    virtual void PushClip(Rect rect, float softEdge) = 0;
    virtual void PopClip() = 0;

    // An empty sprite is a plain rectangle.
    virtual void DrawSprite(const Sprite& sprite, Rect rect, const SpriteLook& look) = 0;
    // `center` is where the middle of the layout's box goes. The style gives the outline and its drop.
    virtual void DrawText(const TextLayout& text, const TextStyle& style, Vector2 center, Color color) = 0;
    virtual void DrawCameraPicture(const Camera& camera, Rect rect, Color color) = 0;
    // The live particles of an effect on a canvas, whose positions and sizes are in the canvas's units. The present
    // space is that of the effect's object.
    virtual void DrawParticles(const ParticleSystem& particles) = 0;
};

} // namespace Engine
