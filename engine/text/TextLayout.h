// Shapes a text and fits it into a box. It needs no drawing, so widgets can measure text in the headless app.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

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

// One glyph where it is drawn. A renderer asks a GlyphCache for its picture.
struct PlacedGlyph {
    int font = 0;               // in fallback order, 0 being the main face; see FontName
    unsigned glyph = 0;         // within its face; 0 is the face's sign for a missing glyph
    Vector2 position{};         // of the pen on the baseline, in box units from the middle of the box, y up
    float size = 0;             // the em, in box units, after any shrinking
    std::optional<Color> color; // from markup; empty where the label's own colour applies
    int character = 0;          // the first shown character it comes from, counted in codepoints without markup
    int line = 0;               // counted from the top
};

// The family of a face, as in "Noto Sans Thai"; empty for an index that has no face.
std::string_view FontName(int font);

class TextLayout {
public:
    TextLayout() = default;
    // The lines are centred in the box's height. Invalid UTF-8 and missing glyphs draw something harmless.
    TextLayout(std::string_view text, const TextStyle& style, Vector2 box);

    // What the text covers, relative to the middle of its box.
    Rect Extent() const;

    // Each line's glyphs left to right as seen, one line after another from the top.
    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
    int LineCount() const { return lineCount; }
    // The share of the style's size the text is drawn at: below 1 where it had to shrink to fit.
    float Scale() const { return scale; }
    // Whether some of the text was cut off and an ellipsis put in its place.
    bool Truncated() const { return truncated; }

private:
    std::vector<PlacedGlyph> glyphs;
    Rect extent;
    int lineCount = 0;
    float scale = 1;
    bool truncated = false;
};

} // namespace Engine
