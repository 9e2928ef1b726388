// Turns a run of codepoints into positioned glyphs, each face used for the codepoints it covers, in the order they
// are seen. Only the text folder includes this.
#pragma once

#include <string_view>
#include <vector>

namespace Engine::Text {

// In shaping pixels (see ShapingPixels), y up, from the pen position.
struct ShapedGlyph {
    int font = 0;
    unsigned glyph = 0;
    float x = 0;
    float y = 0;
    float advance = 0;
    int cluster = 0; // the first codepoint of the run that the glyph comes from
};

struct ShapedRun {
    std::vector<ShapedGlyph> glyphs; // left to right as seen
    bool rightToLeft = false;
};

// Shapes a paragraph, whose direction is that of its first letter with a direction of its own, left to right when
// it has none.
ShapedRun ShapeParagraph(std::u32string_view text);

// Whether two neighbouring codepoints must stay on one line, though the shaper may give them glyphs of their own: a
// mark and the letter it sits on, and the letters on either side of a virama or a zero-width joiner, which make one
// conjunct.
bool HoldTogether(char32_t before, char32_t after);

// Shapes a line of a paragraph whose direction is known.
ShapedRun ShapeLine(std::u32string_view text, bool rightToLeft);

} // namespace Engine::Text
