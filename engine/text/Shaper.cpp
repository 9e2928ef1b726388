/*
 * Turns text into positioned glyphs, using Raqm for direction and shaping and the font library for
 * the faces. Each codepoint is first given a face, neighbours with the same face are handed to
 * Raqm as one range, and the glyphs come back in visual order with positions in pixels at
 * ShapingPixels to the em. A paragraph is shaped with its direction detected from the text, a line
 * with a direction the caller already knows. When shaping fails, the run comes back without
 * glyphs.
 */
#include "engine/text/Shaper.h"

#include "engine/text/FontLibrary.h"

#include <hb.h>
#include <raqm.h>

#include <memory>
#include <string>

namespace Engine::Text {

namespace {

struct RaqmDeleter {
    void operator()(raqm_t* layout) const { raqm_destroy(layout); }
};
using Raqm = std::unique_ptr<raqm_t, RaqmDeleter>;

bool IsMark(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        return false;
    }
}

constexpr char32_t ZeroWidthNonJoiner = 0x200C;
constexpr char32_t ZeroWidthJoiner = 0x200D;

// Marks and joiners belong with the letter before them, so they stay in its face when that face has them.
bool JoinsPrevious(char32_t c) {
    return IsMark(c) || c == ZeroWidthNonJoiner || c == ZeroWidthJoiner;
}

std::vector<int> FontsFor(std::u32string_view text) {
    const FontLibrary& fonts = FontLibrary::Get();
    std::vector<int> chosen(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The comparison is with the face chosen for the previous codepoint, so several marks in a
        // row all follow their letter.
        if (i > 0 && JoinsPrevious(text[i]) && fonts.Covers(chosen[i - 1], text[i]))
            chosen[i] = chosen[i - 1];
        else
            chosen[i] = fonts.FontFor(text[i]);
    }
    return chosen;
}

ShapedRun Shape(std::u32string_view text, raqm_direction_t direction) {
    ShapedRun run;
    FontLibrary& fonts = FontLibrary::Get();
    if (text.empty() || fonts.Count() == 0)
        return run;
    Raqm layout(raqm_create());
    if (!layout)
        return run;
    // Raqm reads 32-bit codepoints, which char32_t holds.
    static_assert(sizeof(char32_t) == sizeof(uint32_t));
    if (!raqm_set_text(layout.get(), reinterpret_cast<const uint32_t*>(text.data()), text.size()) ||
        !raqm_set_par_direction(layout.get(), direction) ||
        !raqm_set_freetype_load_flags(layout.get(), FT_LOAD_NO_HINTING))
        return run;

    const std::vector<int> chosen = FontsFor(text);
    // Each pass covers one stretch of equal faces: faces 0 0 2 0 give the ranges 0-1, 2 and 3.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && chosen[end] == chosen[start])
            ++end;
        // The size belongs to the shared face and may have been changed since the last shaping, so
        // it is set again each time.
        fonts.UseSize(chosen[start], ShapingPixels);
        if (!raqm_set_freetype_face_range(layout.get(), fonts.Face(chosen[start]), start, end - start))
            return run;
        start = end;
    }
    if (!raqm_layout(layout.get()))
        return run;

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(layout.get(), &count);
    run.glyphs.reserve(count);
    constexpr float Subpixels = 64; // raqm's positions are 26.6 fixed point
    for (size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = glyphs[i];
        // Raqm reports the FreeType face, while the rest of the engine knows faces by index, so
        // the index is searched for.
        int font = 0;
        while (font + 1 < fonts.Count() && fonts.Face(font) != glyph.ftface)
            ++font;
        run.glyphs.push_back({font, glyph.index, static_cast<float>(glyph.x_offset) / Subpixels,
                              static_cast<float>(glyph.y_offset) / Subpixels,
                              static_cast<float>(glyph.x_advance) / Subpixels, static_cast<int>(glyph.cluster)});
    }
    run.rightToLeft = direction == RAQM_DIRECTION_RTL;
    return run;
}

} // namespace

bool HoldTogether(char32_t before, char32_t after) {
    // 9 is the Unicode combining class of viramas. The Devanagari virama U+094D has it, so the
    // consonant after it is held to the one before and a conjunct is not split.
    constexpr unsigned ViramaClass = 9;
    return JoinsPrevious(after) || before == ZeroWidthJoiner ||
           hb_unicode_combining_class(hb_unicode_funcs_get_default(), before) == ViramaClass;
}

ShapedRun ShapeParagraph(std::u32string_view text) {
    // A space at the end of a paragraph takes the paragraph's own direction, so where it lands tells that direction.
    std::u32string probed(text);
    probed.push_back(U' ');
    ShapedRun run = Shape(probed, RAQM_DIRECTION_DEFAULT);
    const int probe = static_cast<int>(text.size());
    // Glyphs are in visual order. For three letters the probe is cluster 3: left to right it comes
    // last, right to left it comes first. For empty text it is both first and last, which counts
    // as left to right.
    run.rightToLeft = !run.glyphs.empty() && run.glyphs.front().cluster == probe && run.glyphs.back().cluster != probe;
    // The probe is not part of the text, so its glyph must not add to the paragraph's width.
    std::erase_if(run.glyphs, [&](const ShapedGlyph& glyph) { return glyph.cluster == probe; });
    return run;
}

ShapedRun ShapeLine(std::u32string_view text, bool rightToLeft) {
    return Shape(text, rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
}

} // namespace Engine::Text
