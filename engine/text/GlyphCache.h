// Pictures of glyphs for a renderer, drawn at the pixel size they are shown at so that text stays sharp in any
// window. Sizes are grouped into buckets a pixel or two apart, each glyph drawn once for each bucket it is used at.
#pragma once

#include "engine/math/Math.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

// How much of each pixel a glyph covers.
struct GlyphBitmap {
    Pixels size{};   // width and height in pixels
    Pixels origin{}; // of the top-left corner from the pen position, in pixels, x right and y up
    // The em it was drawn at. Drawn for an em of E pixels, the picture is scaled by E / pixelSize, which the buckets
    // keep within about 2% of 1.
    float pixelSize = 0;
    std::vector<std::uint8_t> coverage; // size.x * size.y bytes, rows from the top; 255 is fully covered

    bool Empty() const { return coverage.empty(); }
    std::uint8_t At(int x, int y) const { return coverage[static_cast<std::size_t>(y * size.x + x)]; }
};

class GlyphCache {
public:
    // The glyph as shown at `pixelsPerUnit` pixels to a box unit. The reference lasts until Clear.
    const GlyphBitmap& Glyph(const PlacedGlyph& glyph, float pixelsPerUnit);
    // The glyph grown on every side by `width`, a share of its size as in TextStyle::outline, to draw beneath it.
    const GlyphBitmap& Outline(const PlacedGlyph& glyph, float pixelsPerUnit, float width);

    std::size_t Count() const { return bitmaps.size(); }
    void Clear() { bitmaps.clear(); }

private:
    std::unordered_map<std::uint64_t, GlyphBitmap> bitmaps;
};

// The em in pixels that a glyph shown at `pixels` is drawn at: whole pixels for small text, steps of at most 1/32
// of the size above, and no more than a largest size, beyond which pictures are scaled up.
int GlyphPixelBucket(float pixels);

} // namespace Engine
