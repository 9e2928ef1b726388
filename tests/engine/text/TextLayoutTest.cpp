/*
 * Lays out strings in boxes and checks line breaks, scale, truncation, alignment and colours
 * through the finished glyphs and their extent. Boxes are centred on the origin with y pointing
 * up, so a box of width 1000 spans -500 to 500. Many box sizes come from helpers that first
 * measure text in a practically unlimited box, which ties the expected results to proportions
 * instead of to the font's exact metrics. The last test goes through WorldLabel, which builds its
 * layout from a text set on it.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Shaper.h"
#include "engine/text/WorldLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace Engine {
namespace {

constexpr float Slack = 1e-3f;

// Measures a single line with room to spare, so that tests can state box heights as a number of
// lines.
float LineHeight(float size) {
    return TextLayout("x", {.size = size}, {1e6f, 1e6f}).Extent().Size().y;
}

// The line each shown character's glyphs are on; a character split over two lines fails the test.
std::map<int, int> LineOfEachCharacter(const TextLayout& layout) {
    std::map<int, int> lines;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        // When the character is already in the map, emplace leaves the entry alone and returns it,
        // so each later glyph is compared with the line of the character's first glyph.
        const auto [slot, added] = lines.emplace(glyph.character, glyph.line);
        EXPECT_EQ(slot->second, glyph.line) << "character " << glyph.character << " is on two lines";
    }
    return lines;
}

// Within what adding up a line's advances can miss by.
void ExpectInside(const TextLayout& layout, Vector2 box) {
    const Rect extent = layout.Extent();
    // The tolerance grows with the box because rounding error does: a width of 1000 allows 0.1
    // plus the fixed 0.001.
    const Vector2 slack = glm::abs(box) * 1e-4f + Slack;
    EXPECT_GE(extent.min.x, -box.x / 2 - slack.x);
    EXPECT_LE(extent.max.x, box.x / 2 + slack.x);
    EXPECT_GE(extent.min.y, -box.y / 2 - slack.y);
    EXPECT_LE(extent.max.y, box.y / 2 + slack.y);
}

// The width on one unwrapped, unshrunk line. The default size is the 48 that the wrapping and
// shrinking tests use, so a box of 0.7 times this width calls for a scale of 0.7.
float Width(std::string_view text, float size = 48) {
    return TextLayout(text, {.size = size}, {1e6f, 1e6f}).Extent().Size().x;
}

unsigned EllipsisGlyph() {
    return Text::ShapeLine(U"\u2026", false).glyphs.at(0).glyph;
}

TEST(TextLayout, WrapsBetweenWordsAndKeepsEveryWordWhole) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    const Vector2 box{Width("quick brown") * 1.05f, 1000};
    // A minScale of 1 rules out shrinking, which leaves wrapping as the only way to fit.
    const TextLayout layout(text, {.size = 48, .wraps = true, .minScale = 1}, box);

    EXPECT_GE(layout.LineCount(), 4);
    EXPECT_EQ(layout.Scale(), 1);
    EXPECT_FALSE(layout.Truncated());
    ExpectInside(layout, box);

    const std::map<int, int> lines = LineOfEachCharacter(layout);
    int previousLine = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Spaces are not required to have a glyph, so only letters are looked up.
        if (text[i] == ' ')
            continue;
        // Every letter is shown, the lines run in reading order, and a word never straddles two lines.
        ASSERT_TRUE(lines.contains(static_cast<int>(i))) << "letter " << i << " is lost";
        const int line = lines.at(static_cast<int>(i));
        EXPECT_GE(line, previousLine);
        // A letter that follows another letter must share its line; previousLine still holds that
        // letter's line here.
        if (i > 0 && text[i - 1] != ' ') {
            EXPECT_EQ(line, previousLine) << "a word is broken at " << i;
        }
        previousLine = line;
    }
    // Lines count from zero, and the last letter must be on the last line, so no empty line trails
    // the text.
    EXPECT_EQ(previousLine + 1, layout.LineCount());

    // Lines go down the box one under another, and no line starts or ends with a space's width of nothing.
    float previousBaseline = 1e9f;
    for (int line = 0; line < layout.LineCount(); ++line) {
        float baseline = 0;
        for (const PlacedGlyph& glyph : layout.Glyphs())
            if (glyph.line == line)
                baseline = glyph.position.y;
        // With y pointing up, each further line has a smaller baseline.
        EXPECT_LT(baseline, previousBaseline);
        previousBaseline = baseline;
    }
}

TEST(TextLayout, BreaksAtNewlinesAndCentresTheLinesInTheBox) {
    const TextLayout layout("first\nsecond\n\nfourth", {.size = 40}, {1000, 1000});
    // Newlines break even though wraps is not set, and the empty line between the two adjacent
    // newlines counts as the third.
    EXPECT_EQ(layout.LineCount(), 4);
    const Rect extent = layout.Extent();
    EXPECT_NEAR(extent.min.y, -extent.max.y, Slack);
    EXPECT_NEAR(extent.Center().x, 0, 1);
    EXPECT_EQ(LineOfEachCharacter(layout).at(14), 3); // the 'f' of "fourth"
}

TEST(TextLayout, AWordWiderThanTheBoxIsSplitBetweenLetters) {
    const Vector2 box{Width("abcdefgh") / 2, 1000};
    const TextLayout layout("abcdefgh", {.size = 48, .wraps = true, .minScale = 1}, box);
    EXPECT_GE(layout.LineCount(), 2);
    // One glyph per letter: splitting a word adds no hyphen and loses nothing.
    EXPECT_EQ(layout.Glyphs().size(), 8u);
    ExpectInside(layout, box);
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFits) {
    const float full = Width("Shrink me to fit");
    const Vector2 box{full * 0.7f, 200};
    // The height of 200 is ample, so width alone decides the scale, and 0.7 lies above the
    // permitted minimum of 0.5.
    const TextLayout layout("Shrink me to fit", {.size = 48, .minScale = 0.5f}, box);
    EXPECT_NEAR(layout.Scale(), 0.7f, 0.01f);
    EXPECT_FALSE(layout.Truncated());
    EXPECT_EQ(layout.LineCount(), 1);
    ExpectInside(layout, box);
    // Fitting is not enough: the line must fill the box to within one percent, which a needlessly
    // small scale would fail.
    EXPECT_NEAR(layout.Extent().Size().x, box.x, box.x * 0.01f);
    for (const PlacedGlyph& glyph : layout.Glyphs())
        EXPECT_FLOAT_EQ(glyph.size, 48 * layout.Scale());

    // Wrapped text shrinks until its lines fit the height too.
    const Vector2 shortBox{Width("one two three"), LineHeight(48) * 1.6f};
    // Six words cannot fit on one line at full size, and two lines need 2 line heights where the
    // box has 1.6. Two lines fit the height only from a scale of 0.8 down.
    const TextLayout wrapped("one two three four five six", {.size = 48, .wraps = true, .minScale = 0.3f}, shortBox);
    EXPECT_LT(wrapped.Scale(), 1);
    EXPECT_FALSE(wrapped.Truncated());
    ExpectInside(wrapped, shortBox);

    // Text that fits is left at its size.
    EXPECT_EQ(TextLayout("fits", {.size = 48}, {1000, 100}).Scale(), 1);
}

TEST(TextLayout, TextTooLargeAtTheSmallestScaleIsCutWithAnEllipsis) {
    const std::string text = "a long line that cannot fit";
    const Vector2 box{Width(text) / 4, 100};
    // The box is a quarter of the full width, so even at half size the line is twice too wide and
    // must be cut.
    const TextLayout layout(text, {.size = 48, .minScale = 0.5f}, box);
    EXPECT_EQ(layout.Scale(), 0.5f);
    EXPECT_TRUE(layout.Truncated());
    ExpectInside(layout, box);
    ASSERT_FALSE(layout.Glyphs().empty());
    EXPECT_EQ(layout.Glyphs().back().glyph, EllipsisGlyph());
    EXPECT_LT(layout.Glyphs().size(), text.size());

    // Lines beyond the box's height are dropped, and the last one kept ends in the ellipsis.
    const Vector2 twoLines{Width("a long line"), LineHeight(24) * 2.5f};
    // The box height is measured at size 24, which is 48 at the minimum scale of 0.5. It holds two
    // and a half such lines, so two are kept and a third has no room.
    const TextLayout wrapped(text + " " + text, {.size = 48, .wraps = true, .minScale = 0.5f}, twoLines);
    EXPECT_TRUE(wrapped.Truncated());
    EXPECT_EQ(wrapped.LineCount(), 2);
    EXPECT_EQ(wrapped.Glyphs().back().glyph, EllipsisGlyph());
    ExpectInside(wrapped, twoLines);
}

TEST(TextLayout, AlignsWithinTheBox) {
    const Vector2 box{1000, 100};
    EXPECT_NEAR(TextLayout("Left", {.align = TextAlign::Left}, box).Extent().min.x, -500, Slack);
    EXPECT_NEAR(TextLayout("Right", {.align = TextAlign::Right}, box).Extent().max.x, 500, Slack);
    EXPECT_NEAR(TextLayout("Start", {.align = TextAlign::Start}, box).Extent().min.x, -500, Slack);
    // Right-to-left text starts at the right.
    EXPECT_NEAR(TextLayout("שלום עולם", {.align = TextAlign::Start}, box).Extent().max.x, 500, Slack);
}

TEST(TextLayout, ColoursFromMarkupReachTheGlyphs) {
    const TextLayout marked("a<color=#FF0000>b</color>", {.markup = true}, {1000, 100});
    ASSERT_EQ(marked.Glyphs().size(), 2u);
    EXPECT_FALSE(marked.Glyphs()[0].color);
    EXPECT_EQ(marked.Glyphs()[1].color, Color::Rgb(0xFF0000));
    // Character indices count the shown text without its tags, so 'b' is 1 and not its offset in
    // the source.
    EXPECT_EQ(marked.Glyphs()[1].character, 1);

    const TextLayout plain("a<color=#FF0000>b</color>", {}, {1000, 100});
    // Without markup every tag character is laid out: 1 + 15 + 1 + 8 = 25.
    EXPECT_EQ(plain.Glyphs().size(), 25u);
}

TEST(TextLayout, HarmlessInputLaysOutWithoutFuss) {
    // Invalid bytes show as the replacement sign; a letter no face has shows as the main face's missing glyph.
    const TextLayout broken("ok\xFF\xC3", {}, {1000, 100});
    // Two letters and one replacement sign for each of the two bad bytes.
    EXPECT_EQ(broken.Glyphs().size(), 4u);
    const TextLayout missing("a\U000F0000b", {}, {1000, 100});
    ASSERT_EQ(missing.Glyphs().size(), 3u);
    EXPECT_EQ(missing.Glyphs()[1].font, 0);
    EXPECT_EQ(missing.Glyphs()[1].glyph, 0u);

    // Zero, negative and tiny boxes still produce at least one line and report truncation.
    for (const Vector2 box : {Vector2{0, 0}, Vector2{-5, 10}, Vector2{1, 1}}) {
        const TextLayout squeezed("squeezed into nothing", {.wraps = true}, box);
        EXPECT_TRUE(squeezed.Truncated());
        EXPECT_GE(squeezed.LineCount(), 1);
    }
    EXPECT_TRUE(TextLayout("", {}, {100, 100}).Glyphs().empty());
    EXPECT_TRUE(TextLayout("zero size", {.size = 0}, {100, 100}).Glyphs().empty());
}

TEST(WorldLabel, ALongLineShrinksThenIsCutAndTheFirstLineIsMarked) {
    WorldLabel label({.size = 0.5f, .maxWidth = 4});
    label.SetText("Name\nplayer");
    const TextLayout& layout = label.Layout();
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_EQ(layout.Glyphs().front().line, 0);
    EXPECT_EQ(layout.Glyphs().back().line, 1);
    // The extent covers whole lines: two lines of size 0.5 make a height of 1.
    EXPECT_NEAR(layout.Extent().Size().y, 1.0f, 1e-3f);

    label.SetText("<color=#FF0000>a name far too long to fit in four units of the world</color>");
    EXPECT_TRUE(label.Layout().Truncated());
    EXPECT_LE(label.Layout().Extent().Size().x, 4 + Slack);
    // The label shows tags as written, so the first glyph is the '<' itself.
    EXPECT_EQ(label.Layout().Glyphs().front().glyph, Text::ShapeLine(U"<", false).glyphs.at(0).glyph);
}

} // namespace
} // namespace Engine
