/*
 * Checks how curves and gradients are read between, before and after their keys, with none and
 * with one, and which texts parse as a colour.
 */
#include "engine/math/Curve.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Curve, RunsStraightBetweenKeysAndHoldsItsEnds) {
    const Curve curve{{{0, 1}, {1, 3}, {3, 3}, {4, 0}}};
    // At 0.5 the value is halfway from 1 to 3; at 3.5 halfway from 3 to 0.
    const std::pair<float, float> cases[] = {{-5, 1}, {0, 1}, {0.5f, 2}, {2, 3}, {3.5f, 1.5f}, {4, 0}, {9, 0}};
    for (const auto& [time, value] : cases)
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_EQ(Curve{}.Evaluate(0.5f), 0);
    EXPECT_EQ((Curve{{{2, 7}}}.Evaluate(0)), 7);
}

TEST(Gradient, MixesColourAndAlphaKeysApart) {
    const Gradient gradient{.colorKeys = {{0, Colors::Black}, {1, Color{1, 0, 0, 1}}},
                            .alphaKeys = {{0.5f, 1}, {1, 0}}};
    const Color middle = gradient.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.g, 0);
    EXPECT_FLOAT_EQ(middle.a, 1);
    // Halfway between the alpha keys at 0.5 and 1; before the first of them alpha holds at 1.
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.75f).a, 0.5f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0).a, 1);
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), Colors::White);
}

TEST(Color, ParsesSixOrEightHexDigits) {
    EXPECT_EQ(Color::Parse("#FF8000"), Color::Rgb(0xFF8000));
    EXPECT_EQ(Color::Parse("#ff800080"), Color::Rgb(0xFF8000, 128 / 255.0f));
    // The last has the right length, but a sign is no hex digit.
    for (const char* bad : {"FF8000", "#FF800", "#FF80000", "#GG8000", "#FF8000FF00", "", "#", "#+F8000"})
        EXPECT_FALSE(Color::Parse(bad)) << bad;
}

} // namespace
} // namespace Engine
