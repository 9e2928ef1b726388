#include "engine/text/GlyphCache.h"

#include "engine/text/TextLayout.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace Engine {
namespace {

PlacedGlyph FirstGlyph(std::string_view text, float size = 1) {
    return TextLayout(text, {.size = size}, {1e6f, 1e6f}).Glyphs()[0];
}

// Ink is drawn on a grey picture, rows from the top, as a renderer would draw it.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;

    Picture(int width, int height) : width(width), height(height), ink(static_cast<std::size_t>(width * height)) {}

    // Places each glyph's picture at its pen, scaled from the em it was drawn at to the em it is shown at. The
    // outline, where the style has one, goes beneath in half-strength ink.
    void Draw(GlyphCache& cache, const TextLayout& layout, const TextStyle& style, Vector2 center,
              float pixelsPerUnit) {
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            if (style.outline > 0)
                Place(cache.Outline(glyph, pixelsPerUnit, style.outline), glyph, center, pixelsPerUnit, 0.5f);
            Place(cache.Glyph(glyph, pixelsPerUnit), glyph, center, pixelsPerUnit, 1);
        }
    }

    void Place(const GlyphBitmap& bitmap, const PlacedGlyph& glyph, Vector2 center, float pixelsPerUnit,
               float strength) {
        {
            if (bitmap.Empty())
                return;
            const float stretch = glyph.size * pixelsPerUnit / bitmap.pixelSize;
            const Vector2 pen = center + glyph.position * pixelsPerUnit;
            for (int y = 0; y < bitmap.size.y; ++y)
                for (int x = 0; x < bitmap.size.x; ++x) {
                    const int px = static_cast<int>(std::lround(pen.x + (bitmap.origin.x + x) * stretch));
                    const int py = static_cast<int>(std::lround(pen.y + (bitmap.origin.y - y) * stretch));
                    const int row = height - 1 - py;
                    if (px >= 0 && px < width && row >= 0 && row < height) {
                        auto& at = ink[static_cast<std::size_t>(row * width + px)];
                        at = std::max(at, static_cast<std::uint8_t>(bitmap.At(x, y) * strength));
                    }
                }
        }
    }

    int InkedRowsBetween(int top, int bottom) const {
        int inked = 0;
        for (int row = top; row < bottom; ++row)
            inked += std::any_of(ink.begin() + row * width, ink.begin() + (row + 1) * width,
                                 [](std::uint8_t value) { return value > 128; });
        return inked;
    }

    void SavePng(const std::filesystem::path& path) const {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
        ASSERT_NE(surface, nullptr);
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x) {
                auto* pixel = static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch + x * 3;
                std::fill_n(pixel, 3, static_cast<std::uint8_t>(255 - ink[static_cast<std::size_t>(row * width + x)]));
            }
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(surface);
    }
};

TEST(GlyphCache, DrawsEachGlyphAtThePixelSizeItIsShownAt) {
    GlyphCache cache;
    const PlacedGlyph letter = FirstGlyph("H");
    const GlyphBitmap& small = cache.Glyph(letter, 20);
    const GlyphBitmap& large = cache.Glyph(letter, 200);
    EXPECT_EQ(small.pixelSize, 20);
    EXPECT_EQ(large.pixelSize, 200);
    ASSERT_FALSE(small.Empty());
    EXPECT_NEAR(static_cast<float>(large.size.y) / static_cast<float>(small.size.y), 10, 1);
    EXPECT_GT(large.origin.y, 0); // the top of an H is above the baseline
    EXPECT_EQ(cache.Count(), 2u);

    // Sizes a fraction of a pixel apart share one picture; a second request draws nothing new.
    cache.Glyph(letter, 200.5f);
    cache.Glyph(letter, 20);
    EXPECT_EQ(cache.Count(), 2u);

    // An outline is the glyph grown on every side.
    const GlyphBitmap& outline = cache.Outline(letter, 200, 0.05f);
    EXPECT_NEAR(outline.size.y - large.size.y, 2 * 0.05f * 200, 3);
    EXPECT_NEAR(large.origin.x - outline.origin.x, 0.05f * 200, 2);
}

TEST(GlyphCache, NothingToDrawIsAnEmptyPicture) {
    GlyphCache cache;
    EXPECT_TRUE(cache.Glyph(FirstGlyph("a b"), 40).Empty() == false);
    const TextLayout spaced("a b", {.size = 1}, {1e6f, 1e6f});
    EXPECT_TRUE(cache.Glyph(spaced.Glyphs()[1], 40).Empty());
    EXPECT_TRUE(cache.Glyph({.font = 99, .glyph = 5, .size = 1}, 40).Empty());
    cache.Glyph({.font = 0, .glyph = 0, .size = 1}, 40); // the missing-glyph sign draws whatever the face has
    EXPECT_TRUE(cache.Glyph(FirstGlyph("x"), 0).pixelSize >= 1);
}

TEST(GlyphCache, SizeBucketsStayWithinAFewPercent) {
    EXPECT_EQ(GlyphPixelBucket(0), 1);
    EXPECT_EQ(GlyphPixelBucket(std::nanf("")), 1);
    EXPECT_EQ(GlyphPixelBucket(-3), 1);
    EXPECT_EQ(GlyphPixelBucket(17.4f), 17);
    EXPECT_EQ(GlyphPixelBucket(1e9f), 512);
    int previous = 0;
    for (float pixels = 1; pixels < 512; pixels *= 1.01f) {
        const int bucket = GlyphPixelBucket(pixels);
        EXPECT_GE(bucket, previous);
        EXPECT_LE(std::abs(static_cast<float>(bucket) / pixels - 1), pixels < 64 ? 0.5f / pixels : 1 / 32.0f) << pixels;
        previous = bucket;
    }
}

// Draws a line of each script into a picture beside the test, for a person to look at, and checks that each line
// put ink on its own band of rows.
TEST(GlyphCache, DrawsASampleOfEveryScriptIntoAPicture) {
    const char* lines[] = {"Zorvek snakes 123", "مرحبا بالعالم", "שלום עולם",
                           "สวัสดีชาวโลก",        "नमस्ते दुनिया",    "Outlined Zorvek"};
    constexpr int Width = 900, LineHeight = 110;
    Picture picture(Width, LineHeight * static_cast<int>(std::size(lines)));
    GlyphCache cache;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const TextStyle style{.size = 64, .align = TextAlign::Start, .outline = i + 1 == std::size(lines) ? 0.08f : 0};
        const TextLayout layout(lines[i], style, {Width - 40.0f, LineHeight});
        const float centerY = static_cast<float>(picture.height) - (static_cast<float>(i) + 0.5f) * LineHeight;
        picture.Draw(cache, layout, style, {Width / 2.0f, centerY}, 1);
        EXPECT_GT(picture.InkedRowsBetween(static_cast<int>(i) * LineHeight, static_cast<int>(i + 1) * LineHeight), 20)
            << lines[i];
    }
    const auto path = std::filesystem::path(testing::TempDir()) / "text-sample.png";
    picture.SavePng(path);
    RecordProperty("picture", path.string());
}

} // namespace
} // namespace Engine
