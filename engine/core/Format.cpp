#include "engine/core/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// Every double has a finite decimal expansion of at most this many digits after the point.
constexpr int ExactFractionDigits = 1074;
constexpr int MostDecimals = 20;

// Adds one to the last digit of a run of decimal digits, carrying leftwards; may grow the text by a leading '1'.
void RoundUp(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit == '.')
            continue;
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Moves the letters first..last by `shift` and leaves every other byte, so UTF-8 passes through whole.
std::string ShiftLetters(std::string_view text, char first, char last, int shift) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= first && c <= last)
            c = static_cast<char>(c + shift);
    }
    return shifted;
}

} // namespace

std::string FormatNumber(float number) {
    if (number == 0)
        return "0"; // and not "-0"
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    return {text.data(), result.ptr};
}

std::string FormatFixed(double number, int decimals) {
    decimals = std::clamp(decimals, 0, MostDecimals);
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";

    // The exact expansion of the magnitude, so that a half is seen as a half and nothing else is.
    std::string exact(400 + ExactFractionDigits, '\0');
    const auto result = std::to_chars(exact.data(), exact.data() + exact.size(), std::abs(number),
                                      std::chars_format::fixed, ExactFractionDigits);
    if (result.ec != std::errc())
        throw std::logic_error("a double did not fit its own expansion");
    exact.resize(static_cast<std::size_t>(result.ptr - exact.data()));

    const std::size_t point = exact.find('.');
    std::string rounded = exact.substr(0, decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
    if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5')
        RoundUp(rounded);

    const bool isZero = std::ranges::all_of(rounded, [](char c) { return c == '0' || c == '.'; });
    return number < 0 && !isZero ? "-" + rounded : rounded;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'Z', 'a' - 'A');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'z', 'A' - 'a');
}

} // namespace Engine
