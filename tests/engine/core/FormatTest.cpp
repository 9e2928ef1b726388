/*
 * Checks the text made from numbers, shortest or with fixed decimals, and the change of letter
 * case, none of which may depend on the machine's locale.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace Engine {
namespace {

TEST(Format, NumbersAreTheirShortestPlainText) {
    // Negative zero loses its sign, and ten million is written out without an exponent.
    const std::pair<float, const char*> cases[] = {{1240, "1240"},       {0.5f, "0.5"}, {-0.25f, "-0.25"},
                                                   {0.1f, "0.1"},        {-0.0f, "0"},  {1e7f, "10000000"},
                                                   {3.14159f, "3.14159"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(FormatNumber(number), text) << number;
}

TEST(Format, FixedRoundsTrueHalvesAwayFromZeroAndNothingElse) {
    struct Case {
        double number;
        int decimals;
        const char* text;
    };
    // 0.125 is stored exactly, so it is a true half and goes up to 0.13. 9.9951 carries into a new
    // digit, and -0.001 rounds to zero without keeping a minus sign.
    const Case cases[] = {
        {2.5, 0, "3"},       {-2.5, 0, "-3"},          {0.5, 0, "1"},        {1.5, 0, "2"},
        {0.125, 2, "0.13"},  {-0.125, 2, "-0.13"},     {1.005, 2, "1.00"}, // 1.005 is stored a little below itself
        {2.675, 2, "2.67"},  {9.995, 2, "9.99"},       {9.9951, 2, "10.00"}, {99.5, 0, "100"},
        {-0.001, 2, "0.00"}, {1234.5678, 1, "1234.6"}, {0, 3, "0.000"},      {1e20, 0, "100000000000000000000"}};
    for (const auto& [number, decimals, text] : cases)
        EXPECT_EQ(FormatFixed(number, decimals), text) << number << " to " << decimals;
}

TEST(Format, IsTheSameUnderACommaLocale) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale on this machine";
    const std::string number = FormatNumber(0.5f);
    const std::string fixed = FormatFixed(1.25, 2);
    // The locale belongs to the whole process, so it is put back before the checks and the tests
    // that follow.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(number, "0.5");
    EXPECT_EQ(fixed, "1.25");
}

TEST(Format, ChangesTheCaseOfAsciiLettersOnly) {
    // The ü stays small because it is not an ASCII letter.
    EXPECT_EQ(ToUpper("Snake 2 ü"), "SNAKE 2 ü");
    EXPECT_EQ(ToLower("ÄPFEL Zorvek"), "Äpfel zorvek");
}

} // namespace
} // namespace Engine
