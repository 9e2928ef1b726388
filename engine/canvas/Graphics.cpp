/*
 * Hands the painter each graphic's content with the tint multiplied into its own color, and builds
 * the tweens that animate graphics and their rectangles. A label keeps its fitted text between
 * calls, while the tweens read and write the live values through captured references.
 */
#include "engine/canvas/Graphics.h"

#include <algorithm>

namespace Engine {

void Graphic::Paint(Painter&, Rect, Color) const {}

Image::Image(Sprite sprite, Color color) : sprite(std::move(sprite)) {
    this->color = color;
}

void Image::Paint(Painter& painter, Rect rect, Color tint) const {
    // The clamp applies to drawing alone, so a fillAmount pushed to 1.1 stays so in the field and
    // is drawn as 1.
    painter.DrawSprite(sprite, rect,
                       {.color = color * tint,
                        .border = border,
                        .keepsAspect = keepsAspect,
                        .fill = fill,
                        .fillAmount = Clamp01(fillAmount)});
}

Label::Label(std::string text, TextStyle style) : style(style), text(std::move(text)) {}

void Label::SetText(std::string newText) {
    text = std::move(newText);
}

const TextLayout& Label::Layout() const {
    const auto* rect = Object().Get<RectTransform>();
    const Vector2 box = rect ? rect->Size() : Vector2{};
    // The style is a public field and the box comes from another component, so neither reports a
    // change; comparing with the kept copies catches both. A refit replaces the layout that
    // earlier returned references point to.
    if (!layout || laidOutText != text || !(laidOutStyle == style) || laidOutBox != box) {
        layout.emplace(text, style, box);
        laidOutText = text;
        laidOutStyle = style;
        laidOutBox = box;
    }
    return *layout;
}

void Label::Paint(Painter& painter, Rect rect, Color tint) const {
    painter.DrawText(Layout(), style, rect.Center(), color * tint);
}

void CameraPicture::Paint(Painter& painter, Rect rect, Color tint) const {
    if (const Camera* shown = camera.Get())
        painter.DrawCameraPicture(*shown, rect, color * tint);
}

Rect SoftMask::Visible(Rect rect) const {
    // With CutOff at 0.25, a rectangle 200 wide loses 50 from its right side. The clamp keeps the
    // result from growing past the rectangle or turning inside out.
    rect.max.x -= rect.Size().x * Clamp01(CutOff);
    return rect;
}

namespace Tweens {

Tween Tint(Graphic& graphic, Color color, float seconds) {
    // The whole color is written, alpha included, so a Fade running on the same graphic competes
    // with this for the alpha.
    return To(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color value) { graphic.color = value; }, color,
        seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return To(
        graphic, [&graphic] { return graphic.color.a; }, [&graphic](float value) { graphic.color.a = value; }, alpha,
        seconds);
}

Tween FillAmount(Image& image, float amount, float seconds) {
    return To(
        image, [&image] { return image.fillAmount; }, [&image](float value) { image.fillAmount = value; }, amount,
        seconds);
}

Tween AnchoredMove(RectTransform& rect, Vector2 position, float seconds) {
    return To(
        rect.Object(), [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vector2 value) { rect.SetAnchoredPosition(value); }, position, seconds);
}

Tween AnchoredMoveY(RectTransform& rect, float y, float seconds) {
    return To(
        rect.Object(), [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float value) {
            // The x is read afresh at each step, so something else may move the rectangle sideways
            // meanwhile.
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, value});
        },
        y, seconds);
}

Tween Resize(RectTransform& rect, Vector2 size, float seconds) {
    return To(
        rect.Object(), [&rect] { return rect.Size(); }, [&rect](Vector2 value) { rect.SetSize(value); }, size, seconds);
}

} // namespace Tweens

} // namespace Engine
