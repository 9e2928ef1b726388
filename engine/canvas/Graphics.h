// What is seen on a canvas. Graphics are drawn in tree order, and the topmost one that blocks touches takes a touch.
#pragma once

#include "engine/canvas/Painter.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/TextLayout.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Engine {

class Graphic;

// The root of an interface, scaled to fit the screen. Canvases with a higher order lie on top; of two with the same
// order, the one made later. The canvas's rectangle is the whole screen: 1080 x 1920 units on a 9:16 screen, taller
// or wider on others, so that what is anchored to an edge stays on it.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0);

    int Order() const { return order; }

    // Touches that begin over one of its graphics are the interface's alone: the world beneath never sees them (a
    // console over a level must not steer the snake).
    bool claimsTouches = false;

    // The size of every canvas in units, and the pixels to a unit, for the current screen.
    static Vector2 Size();
    static float Scale();
    static Pixels ScreenSize();

    // The topmost graphic that blocks touches at a point of the screen, in pixels; null where none does.
    static const Graphic* GraphicAt(Vector2 pixels);

    // For the frame loop and the renderer.
    static void DispatchPointerEvents();
    // Paints as the canvases were last laid out.
    static void PaintAll(Painter& painter);
    // Brings rectangles, layout groups and pages in line with the screen, and gives the cameras of camera pictures
    // their sizes. Touches do it first, and so does the renderer, before it draws those cameras.
    static void LayOutAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int order;
};

// A plain Graphic shows nothing: with blocksTouches on, it is an invisible blocker.
class Graphic : public Component {
public:
    Color color = Colors::White;
    bool blocksTouches = false;

    // For the canvas: describes the graphic to the painter in its object's own space.
    virtual void Paint(Painter& painter, Rect rect, Color tint) const;
};

class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color color = Colors::White);

    Sprite sprite;
    float border = 0;
    bool keepsAspect = false;
    Fill fill = Fill::Whole;
    float fillAmount = 1;

    void Paint(Painter& painter, Rect rect, Color tint) const override;
};

class Label : public Graphic {
public:
    explicit Label(std::string text, TextStyle style = {});

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    TextStyle style;

    // The text fitted into the rectangle as it is now; made again only when text, style or size change.
    const TextLayout& Layout() const;

    void Paint(Painter& painter, Rect rect, Color tint) const override;

private:
    std::string text;
    mutable std::optional<TextLayout> layout;
    mutable std::string laidOutText;
    mutable TextStyle laidOutStyle;
    mutable Vector2 laidOutBox{};
};

// Shows what a camera that draws into a picture sees, and gives the camera its picture's size.
class CameraPicture : public Graphic {
public:
    Ref<Camera> camera;

    void Paint(Painter& painter, Rect rect, Color tint) const override;
};

// Clips all on and below its object to its rectangle, and hides a share of it from the right. What it shows fades
// out toward its edges.
class SoftMask : public Component {
public:
    float CutOff = 0;
    // How far in from the edges, in units, the fade begins.
    float softEdge = 8;

    // The part of the rectangle that still shows.
    Rect Visible(Rect rect) const;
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
