#include "engine/text/WorldLabel.h"

#include "engine/text/FontLibrary.h"

#include <utility>

namespace Engine {

namespace {

// Thin enough to read against any ground, thick enough to stay visible when the label is far away.
constexpr float WorldOutline = 0.12f;
// A label is as many lines as its text has; this bounds the box only so that no line is ever dropped.
constexpr float UnboundedLines = 1000;

} // namespace

WorldLabel::WorldLabel(Style style) : style(style) {}

const std::string& WorldLabel::Text() const {
    return text;
}

void WorldLabel::SetText(std::string newText) {
    if (newText == text)
        return;
    text = std::move(newText);
    layout.reset();
}

const TextLayout& WorldLabel::Layout() const {
    if (!layout) {
        const auto& fonts = Text::FontLibrary::Get();
        const float lineShare = fonts.Ascent() + fonts.Descent();
        TextStyle textStyle{.size = style.size / lineShare,
                            .align = TextAlign::Center,
                            .wraps = false,
                            .markup = false,
                            .outline = WorldOutline,
                            .outlineColor = style.outlineColor};
        layout.emplace(text, textStyle, Vector2{style.maxWidth, style.size * UnboundedLines});
    }
    return *layout;
}

} // namespace Engine
