#include "engine/text/Shaper.h"

#include "engine/text/StyledText.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace Engine::Text {
namespace {

ShapedRun Shape(const char* utf8) {
    return ShapeParagraph(DecodeUtf8(utf8));
}

std::vector<int> Clusters(const ShapedRun& run) {
    std::vector<int> clusters;
    for (const ShapedGlyph& glyph : run.glyphs)
        clusters.push_back(glyph.cluster);
    return clusters;
}

std::set<std::string_view> Faces(const ShapedRun& run) {
    std::set<std::string_view> faces;
    for (const ShapedGlyph& glyph : run.glyphs)
        faces.insert(FontName(glyph.font));
    return faces;
}

TEST(Shaping, LatinUsesTheMainFaceLeftToRight) {
    const ShapedRun run = Shape("Hello");
    EXPECT_FALSE(run.rightToLeft);
    EXPECT_EQ(Clusters(run), (std::vector{0, 1, 2, 3, 4}));
    EXPECT_EQ(Faces(run), std::set<std::string_view>{"Dosis ExtraBold"});
}

TEST(Shaping, ArabicJoinsItsLettersAndReadsRightToLeft) {
    // seen-lam-alef-meem: lam and alef become one ligature, so four letters make three glyphs.
    const ShapedRun word = Shape("سلام");
    EXPECT_TRUE(word.rightToLeft);
    EXPECT_EQ(Faces(word), std::set<std::string_view>{"Noto Sans Arabic"});
    EXPECT_EQ(Clusters(word), (std::vector{3, 1, 0})); // the first letter is drawn rightmost

    // beh-yeh-teh joins all through: initial, medial and final forms, each unlike the letter standing alone.
    const ShapedRun joined = Shape("بيت");
    const ShapedRun apart = Shape("ب ي ت");
    ASSERT_EQ(joined.glyphs.size(), 3u);
    ASSERT_EQ(apart.glyphs.size(), 5u);
    for (int letter = 0; letter < 3; ++letter)
        EXPECT_NE(joined.glyphs[2 - letter].glyph, apart.glyphs[4 - 2 * letter].glyph) << "letter " << letter;
}

TEST(Shaping, HebrewReadsRightToLeftAndEmbedsInLatin) {
    const ShapedRun word = Shape("שלום");
    EXPECT_TRUE(word.rightToLeft);
    EXPECT_EQ(Clusters(word), (std::vector{3, 2, 1, 0}));
    EXPECT_EQ(Faces(word), std::set<std::string_view>{"Noto Sans Hebrew"});

    // A Hebrew word inside a Latin sentence is reversed in place; the sentence still reads left to right.
    const ShapedRun mixed = Shape("abc שלום def");
    EXPECT_FALSE(mixed.rightToLeft);
    EXPECT_EQ(Clusters(mixed), (std::vector{0, 1, 2, 3, 7, 6, 5, 4, 8, 9, 10, 11}));

    // And a sentence that starts in Hebrew reads right to left, the Latin word in it left to right.
    const ShapedRun hebrewFirst = Shape("שלום abc");
    EXPECT_TRUE(hebrewFirst.rightToLeft);
    EXPECT_EQ(Clusters(hebrewFirst), (std::vector{5, 6, 7, 4, 3, 2, 1, 0}));
}

TEST(Shaping, DevanagariReordersAndJoinsWithinAGraphemeCluster) {
    // ka + vowel sign i: the sign is drawn before the consonant, and both belong to the cluster of the ka.
    const ShapedRun ki = Shape("कि");
    EXPECT_EQ(Faces(ki), std::set<std::string_view>{"Noto Sans Devanagari"});
    EXPECT_EQ(Clusters(ki), (std::vector{0, 0}));
    const unsigned ka = Shape("क").glyphs.at(0).glyph;
    EXPECT_NE(ki.glyphs[0].glyph, ka);
    EXPECT_EQ(ki.glyphs[1].glyph, ka);

    // ka + virama + ssa makes the conjunct ksha: four codepoints, two glyphs, one cluster.
    EXPECT_EQ(Clusters(Shape("क्षि")), (std::vector{0, 0}));
    // na, ma, and the conjunct sa-ta with vowel sign e.
    const std::vector<int> namaste = Clusters(Shape("नमस्ते"));
    EXPECT_EQ(std::set(namaste.begin(), namaste.end()), (std::set{0, 1, 2, 4}));
    EXPECT_LT(namaste.size(), 6u);
}

TEST(Shaping, ThaiStacksMarksOnTheirConsonant) {
    // no nu + mai tho + sara am: sara am splits into nikhahit and sara aa, all four glyphs in one cluster.
    const ShapedRun water = Shape("น้ำ");
    EXPECT_EQ(Faces(water), std::set<std::string_view>{"Noto Sans Thai"});
    EXPECT_EQ(Clusters(water), (std::vector{0, 0, 0, 0}));
    // The tone mark and nikhahit advance the pen by nothing: they sit over the consonant.
    EXPECT_EQ(water.glyphs[1].advance, 0);
    EXPECT_EQ(water.glyphs[2].advance, 0);

    EXPECT_EQ(Clusters(Shape("สวัสดี")), (std::vector{0, 1, 1, 3, 4, 4}));
}

TEST(Shaping, LinesOfScriptsWithoutSpacesBreakOnlyBetweenClusters) {
    const std::string text = "สวัสดีสวัสดีสวัสดีนมัสเตनमस्तेनमस्ते";
    const TextLayout wide(text, {.size = 48}, {1e6f, 1e6f});
    const Vector2 box{wide.Extent().Size().x / 3, 1e6f};
    const TextLayout layout(text, {.size = 48, .wraps = true, .minScale = 1}, box);
    EXPECT_GE(layout.LineCount(), 3);
    EXPECT_EQ(layout.Glyphs().size(), wide.Glyphs().size());
    std::map<int, int> lineOf;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const auto [slot, added] = lineOf.emplace(glyph.character, glyph.line);
        EXPECT_EQ(slot->second, glyph.line) << "the cluster at " << glyph.character << " is split";
    }
}

} // namespace
} // namespace Engine::Text
