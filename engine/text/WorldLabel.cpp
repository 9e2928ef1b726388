/*
 * Keeps a label's text, lays it out when asked, and is on the list of live labels while enabled.
 * SetText drops the stored layout if the text differs, and the next call of Layout makes it anew.
 */
#include "engine/text/WorldLabel.h"

#include "engine/render/LiveComponents.h"
#include "engine/text/FontLibrary.h"

#include <utility>

namespace Engine {

namespace {

// A label is as many lines as its text has; this bounds the box only so that no line is ever dropped.
constexpr float UnboundedLines = 1000;

} // namespace

WorldLabel::WorldLabel(Style style) : style(style) {}

void WorldLabel::OnEnable() {
    LiveComponents::Join(LiveComponents::Labels(), this);
}

void WorldLabel::OnDisable() {
    LiveComponents::Leave(LiveComponents::Labels(), this);
}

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
        // TextLayout makes a line its size times ascent plus descent, so dividing by that sum
        // makes a line exactly style.size high: 0.45 with a sum of 1.25 gives 0.36.
        TextStyle textStyle{.size = style.size / lineShare,
                            .align = TextAlign::Center,
                            .wraps = false,
                            .markup = false,
                            .outline = OutlineWidth,
                            .outlineColor = style.outlineColor};
        layout.emplace(text, textStyle, Vector2{style.maxWidth, style.size * UnboundedLines});
    }
    return *layout;
}

} // namespace Engine
