#include "engine/math/Curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(Curve, RunsStraightBetweenKeysAndHoldsItsEnds) {
    const Curve curve{{{0, 1}, {1, 3}, {3, 3}, {4, 0}}};
    const std::pair<float, float> cases[] = {{-5, 1}, {0, 1}, {0.5f, 2}, {2, 3}, {3.5f, 1.5f}, {4, 0}, {9, 0}};
    for (const auto& [time, value] : cases)
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_EQ(Curve{}.Evaluate(0.5f), 0);
    EXPECT_EQ((Curve{{{2, 7}}}.Evaluate(0)), 7);
}

TEST(Curve, ASharedKeyTimeIsAStepAndANaNTimeGivesTheFirstKey) {
    const Curve step{{{0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.25f), 0);
    EXPECT_FLOAT_EQ(step.Evaluate(0.75f), 1);
    const Curve curve{{{0, 2}, {1, 4}}};
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 2);
    const Gradient gradient{.colorKeys = {{0, Colors::Black}, {1, Colors::White}}, .alphaKeys = {{0, 0.5f}}};
    EXPECT_EQ(gradient.Evaluate(std::nanf("")), Colors::Black.WithAlpha(0.5f));
}

TEST(Gradient, MixesColourAndAlphaKeysApart) {
    const Gradient gradient{.colorKeys = {{0, Colors::Black}, {1, Color{1, 0, 0, 1}}},
                            .alphaKeys = {{0.5f, 1}, {1, 0}}};
    const Color middle = gradient.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.g, 0);
    EXPECT_FLOAT_EQ(middle.a, 1);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.75f).a, 0.5f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0).a, 1);
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), Colors::White);

    // Beyond its keys a gradient holds its ends; the colour keys' own alpha is not used.
    const Gradient fading{.colorKeys = {{0.25f, Color{0, 0, 1, 0}}, {0.75f, Color{0, 1, 0, 0}}},
                          .alphaKeys = {{0, 1}, {1, 0}}};
    struct Case {
        float time;
        Color color;
    };
    for (const Case& each : {Case{-1, {0, 0, 1, 1}}, Case{0, {0, 0, 1, 1}}, Case{0.25f, {0, 0, 1, 0.75f}},
                             Case{0.5f, {0, 0.5f, 0.5f, 0.5f}}, Case{1, {0, 1, 0, 0}}, Case{2, {0, 1, 0, 0}}}) {
        const Color color = fading.Evaluate(each.time);
        EXPECT_FLOAT_EQ(color.r, each.color.r) << each.time;
        EXPECT_FLOAT_EQ(color.g, each.color.g) << each.time;
        EXPECT_FLOAT_EQ(color.b, each.color.b) << each.time;
        EXPECT_FLOAT_EQ(color.a, each.color.a) << each.time;
    }
    // Colour alone, or alpha alone.
    EXPECT_EQ((Gradient{.colorKeys = {{0, Colors::Black}}}.Evaluate(0.5f)), Colors::Black);
    EXPECT_EQ((Gradient{.alphaKeys = {{0, 0.25f}}}.Evaluate(0.5f)), Colors::White.WithAlpha(0.25f));
}

TEST(Color, ParsesSixOrEightHexDigits) {
    EXPECT_EQ(Color::Parse("#FF8000"), Color::Rgb(0xFF8000));
    EXPECT_EQ(Color::Parse("#ff800080"), Color::Rgb(0xFF8000, 128 / 255.0f));
    for (const char* bad : {"FF8000", "#FF800", "#FF80000", "#GG8000", "#FF8000FF00", "", "#", "#+F8000"})
        EXPECT_FALSE(Color::Parse(bad)) << bad;
}

} // namespace
} // namespace Engine
