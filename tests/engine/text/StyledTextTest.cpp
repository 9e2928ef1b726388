/*
 * Checks how colour tags in a string become characters with a colour each, and how UTF-8 bytes
 * become codepoints. A table pairs marked-up source with the text expected to show and one colour
 * letter per shown character, and a parameterised test compares both results of ReadStyledText
 * against it. Separate tests cover tags left as plain text and malformed bytes given straight to
 * DecodeUtf8.
 */
#include "engine/text/StyledText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Engine::Text {
namespace {

constexpr Color Red = Color::Rgb(0xFF0000);
// Matches the eight-digit tag #00FF0080 used in the table: its last two digits are the alpha, 0x80
// of 255, about 0.5.
constexpr Color Green = Color::Rgb(0x00FF00, 0x80 / 255.0f);

struct MarkupCase {
    const char* source;
    std::u32string shown;
    // One for each shown character: '-' for none, 'r' red, 'g' green.
    const char* colors;
};

class Markup : public testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, ShowsTheTextAndColoursEachCharacter) {
    const MarkupCase& tested = GetParam();
    const StyledText styled = ReadStyledText(tested.source, true);
    EXPECT_EQ(styled.text, tested.shown);
    ASSERT_EQ(styled.colors.size(), styled.text.size());
    const std::string expected = tested.colors;
    // Guards against a miscounted table row, since the loop below indexes the colours by the
    // length of this string.
    ASSERT_EQ(expected.size(), styled.text.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A letter other than 'r' or 'g' counts as no colour, so a mistyped row expects none.
        const std::optional<Color> wanted = expected[i] == 'r'   ? std::optional(Red)
                                            : expected[i] == 'g' ? std::optional(Green)
                                                                 : std::nullopt;
        EXPECT_EQ(styled.colors[i], wanted) << "character " << i;
    }
}

// Tags nest, and a closing tag ends the nearest open one: in the second row 'c' is red again once
// green closes. With two opened and one closed, the outer tag stays as text, 15 uncoloured
// characters before the green 'a'. The last literal is in two pieces because a hex escape would
// otherwise swallow the "F0000" after it.
INSTANTIATE_TEST_SUITE_P(
    Tags, Markup,
    testing::Values(MarkupCase{"a<color=#FF0000>b</color>c", U"abc", "-r-"},
                    MarkupCase{"<color=#ff0000>a<color=#00FF0080>b</color>c</color>d", U"abcd", "rgr-"},
                    MarkupCase{"3<color=#FF0000>/10</color>", U"3/10", "-rrr"},
                    MarkupCase{"<color=#FF0000></color>", U"", ""},
                    // Broken tags stay as they were written, and do not disturb the good ones around them.
                    MarkupCase{"<color=#FF00>x</color>", U"<color=#FF00>x</color>", "----------------------"},
                    MarkupCase{"<color=red>x</color>", U"<color=red>x</color>", "--------------------"},
                    MarkupCase{"<color=#FF0000>open", U"<color=#FF0000>open", "-------------------"},
                    MarkupCase{"x</color>", U"x</color>", "---------"},
                    MarkupCase{"<color=#FF0000 no end", U"<color=#FF0000 no end", "---------------------"},
                    MarkupCase{"<<color=#FF0000>a</color>>", U"<a>", "-r-"},
                    MarkupCase{"<color=#FF0000>a</color></color>", U"a</color>", "r--------"},
                    MarkupCase{"<color=#FF0000><color=#00FF0080>a</color>", U"<color=#FF0000>a", "---------------g"},
                    MarkupCase{"<color=#\xEF\xBC\xA6"
                               "F0000>a</color>",
                               U"<color=#\uFF26F0000>a</color>", "------------------------"}));

TEST(Markup, IsReadOnlyWhenALabelAsksForIt) {
    const StyledText plain = ReadStyledText("a<color=#FF0000>b</color>", false);
    EXPECT_EQ(plain.text, U"a<color=#FF0000>b</color>");
    // The colours still run parallel to the text when tags are not read, one empty entry per
    // character.
    ASSERT_EQ(plain.colors.size(), plain.text.size());
    for (const auto& color : plain.colors)
        EXPECT_FALSE(color);
}

TEST(Utf8, InvalidBytesBecomeReplacementsAndTheRestSurvives) {
    const std::pair<const char*, std::u32string> cases[] = {
        {"caf\xC3\xA9 \xF0\x9F\x90\x8D", U"caf\u00E9 \U0001F40D"},
        {"\xFF", U"\uFFFD"},
        {"\x80z", U"\uFFFDz"},           // a continuation with no lead
        {"a\xC3", U"a\uFFFD"},           // cut short at the end
        {"a\xE2\x82z", U"a\uFFFDz"},     // cut short before a letter
        {"\xC0\xAF", U"\uFFFD"},         // overlong '/'
        {"\xE0\x80\xAF", U"\uFFFD"},     // overlong, three bytes
        {"\xED\xA0\x80", U"\uFFFD"},     // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"}, // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a\tb\r\nc\x01\x7F", U"a b\nc\uFFFD\uFFFD"},
    };
    for (const auto& [source, decoded] : cases)
        EXPECT_EQ(DecodeUtf8(source), decoded) << source;
    // The explicit length carries the zero byte through; as a plain C string, like those in the
    // table, the source would end after 'a'.
    EXPECT_EQ(DecodeUtf8(std::string_view("a\0b", 3)), U"a\uFFFDb");
}

} // namespace
} // namespace Engine::Text
