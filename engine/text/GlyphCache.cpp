#include "engine/text/GlyphCache.h"

#include "engine/text/FontLibrary.h"

#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <cstdlib>
#include <memory>

namespace Engine {

namespace {

using Text::FontLibrary;

// Text is at most a screen tall; larger pictures would cost memory for no sharpness a player sees.
constexpr int LargestGlyphPixels = 512;
// Up to this size every whole pixel is a bucket of its own.
constexpr int ExactGlyphPixels = 64;
// Outline widths are kept to a quarter of a pixel.
constexpr float OutlineSteps = 4;

struct GlyphDeleter {
    void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
    void operator()(FT_Stroker stroker) const { FT_Stroker_Done(stroker); }
};
using GlyphHandle = std::unique_ptr<FT_GlyphRec_, GlyphDeleter>;
using StrokerHandle = std::unique_ptr<FT_StrokerRec_, GlyphDeleter>;

GlyphBitmap Copy(const FT_Bitmap& bitmap, int left, int top, int pixels) {
    GlyphBitmap copy;
    copy.pixelSize = static_cast<float>(pixels);
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0)
        return copy;
    copy.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    copy.origin = {left, top};
    copy.coverage.resize(static_cast<std::size_t>(copy.size.x) * static_cast<std::size_t>(copy.size.y));
    // A negative pitch means the rows are stored from the bottom; the buffer still points at the top row.
    for (int row = 0; row < copy.size.y; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy_n(source, copy.size.x, copy.coverage.begin() + static_cast<std::ptrdiff_t>(row * copy.size.x));
    }
    return copy;
}

// Loads the glyph's outline at `pixels` to the em, or returns null when there is nothing to draw.
FT_GlyphSlot LoadOutline(const PlacedGlyph& glyph, int pixels) {
    FontLibrary& fonts = FontLibrary::Get();
    if (glyph.font < 0 || glyph.font >= fonts.Count())
        return nullptr;
    fonts.UseSize(glyph.font, pixels);
    const FT_Face face = fonts.Face(glyph.font);
    // Light hinting moves edges only up and down, so the spacing the layout chose stays as it is.
    if (FT_Load_Glyph(face, glyph.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return nullptr;
    return face->glyph;
}

GlyphBitmap Rasterise(const PlacedGlyph& glyph, int pixels) {
    const FT_GlyphSlot slot = LoadOutline(glyph, pixels);
    if (!slot || FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
        return {.pixelSize = static_cast<float>(pixels)};
    return Copy(slot->bitmap, slot->bitmap_left, slot->bitmap_top, pixels);
}

GlyphBitmap RasteriseOutline(const PlacedGlyph& glyph, int pixels, float radius) {
    const GlyphBitmap nothing{.pixelSize = static_cast<float>(pixels)};
    const FT_GlyphSlot slot = LoadOutline(glyph, pixels);
    FT_Glyph raw = nullptr;
    if (!slot || FT_Get_Glyph(slot, &raw) != 0)
        return nothing;
    GlyphHandle outline(raw);
    FT_Stroker rawStroker = nullptr;
    if (FT_Stroker_New(FontLibrary::Get().Library(), &rawStroker) != 0)
        return nothing;
    const StrokerHandle stroker(rawStroker);
    FT_Stroker_Set(stroker.get(), static_cast<FT_Fixed>(radius * 64), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border of every contour is the glyph grown by the radius, its holes shrunk by as much.
    raw = outline.release();
    const bool stroked = FT_Glyph_StrokeBorder(&raw, stroker.get(), false, true) == 0;
    outline.reset(raw);
    if (!stroked)
        return nothing;
    raw = outline.release();
    const bool drawn = FT_Glyph_To_Bitmap(&raw, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    outline.reset(raw);
    if (!drawn || outline->format != FT_GLYPH_FORMAT_BITMAP)
        return nothing;
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(outline.get());
    return Copy(bitmap->bitmap, bitmap->left, bitmap->top, pixels);
}

std::uint64_t KeyOf(const PlacedGlyph& glyph, int pixels, int outlineSteps) {
    return static_cast<std::uint64_t>(glyph.glyph) | static_cast<std::uint64_t>(glyph.font & 0xFF) << 32 |
           static_cast<std::uint64_t>(pixels) << 40 | static_cast<std::uint64_t>(outlineSteps & 0x3FFF) << 50;
}

} // namespace

int GlyphPixelBucket(float pixels) {
    if (!(pixels >= 1))
        return 1;
    if (pixels >= LargestGlyphPixels)
        return LargestGlyphPixels;
    if (pixels <= ExactGlyphPixels)
        return static_cast<int>(std::lround(pixels));
    const int step = 1 << (static_cast<int>(std::log2(pixels)) - 5);
    return static_cast<int>(std::lround(pixels / static_cast<float>(step))) * step;
}

const GlyphBitmap& GlyphCache::Glyph(const PlacedGlyph& glyph, float pixelsPerUnit) {
    const int pixels = GlyphPixelBucket(glyph.size * pixelsPerUnit);
    const auto [slot, added] = bitmaps.try_emplace(KeyOf(glyph, pixels, 0));
    if (added)
        slot->second = Rasterise(glyph, pixels);
    return slot->second;
}

const GlyphBitmap& GlyphCache::Outline(const PlacedGlyph& glyph, float pixelsPerUnit, float width) {
    const int pixels = GlyphPixelBucket(glyph.size * pixelsPerUnit);
    const float radius = std::max(0.0f, width) * static_cast<float>(pixels);
    const int steps = std::min(static_cast<int>(std::lround(radius * OutlineSteps)), 0x3FFF);
    if (steps == 0)
        return Glyph(glyph, pixelsPerUnit);
    const auto [slot, added] = bitmaps.try_emplace(KeyOf(glyph, pixels, steps));
    if (added)
        slot->second = RasteriseOutline(glyph, pixels, static_cast<float>(steps) / OutlineSteps);
    return slot->second;
}

} // namespace Engine
