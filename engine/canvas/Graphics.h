// What is seen on a canvas. Graphics are drawn in tree order, and the topmost one that blocks touches takes a touch.
#pragma once

#include "engine/canvas/Painter.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/TextLayout.h"
#include "engine/tween/Tween.h"

namespace Engine {

// The root of an interface, scaled to fit the screen. Canvases with a higher order lie on top.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0);

    // For the frame loop and the renderer.
    static void DispatchPointerEvents();
    static void PaintAll(Painter& painter);
};

class Graphic : public Component {
public:
    Color color = Colors::White;
    bool blocksTouches = false;
};

class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color color = Colors::White);

    Sprite sprite;
    float border = 0;
    bool keepsAspect = false;
    Fill fill = Fill::Whole;
    float fillAmount = 1;
};

class Label : public Graphic {
public:
    explicit Label(std::string text, TextStyle style = {});

    const std::string& Text() const;
    void SetText(std::string text);

    TextStyle style;
};

// Shows what a camera that draws into a picture sees.
class CameraPicture : public Graphic {
public:
    Ref<Camera> camera;
};

// Hides a share of all on and below its object, from the right.
class SoftMask : public Component {
public:
    float CutOff = 0;
};

namespace Tweens {
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween FillAmount(Image& image, float amount, float seconds);
// These are bound to the rectangle's object, like the tweens of its position and scale.
Tween AnchoredMove(RectTransform& rect, Vector2 position, float seconds);
Tween AnchoredMoveY(RectTransform& rect, float y, float seconds);
Tween Resize(RectTransform& rect, Vector2 size, float seconds);
} // namespace Tweens

} // namespace Engine
