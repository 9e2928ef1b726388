// Shapes a text and fits it into a box. It needs no drawing, so widgets can measure text in the headless app.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <string_view>

namespace Engine {

// Start is the left for text that reads left to right, and the right for the others.
enum class TextAlign { Left, Center, Right, Start };

struct TextStyle {
    float size = 48;
    TextAlign align = TextAlign::Center;
    bool wraps = false;
    // Text too large for its box shrinks, down to this share of its size, and is then cut with an ellipsis.
    float minScale = 0.5f;
    // Reads <color=#RRGGBB[AA]>...</color>.
    bool markup = false;
    float outline = 0; // width, as a share of the size
    float drop = 0;    // how far the outline is drawn out downward, as a share of the size
    Color outlineColor = Colors::Black;

    bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
    TextLayout() = default;
    // The lines are centred in the box's height. Invalid UTF-8 and missing glyphs draw something harmless.
    TextLayout(std::string_view text, const TextStyle& style, Vector2 box);

    // What the text covers, relative to the middle of its box.
    Rect Extent() const;
};

} // namespace Engine
