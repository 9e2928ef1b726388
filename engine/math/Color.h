// A colour as it appears on screen, each channel 0..1, with straight alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Arithmetic works channel by channel, alpha included, and never clamps, so results may leave
// 0..1. Interpolate relies on these operators to blend colour keys.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        // 0xFF9A1F gives 1, 154/255 and 31/255; bits above the lowest 24 are ignored.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    // Tints: white leaves the other colour as it is.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
// White rather than black, so that blending from White to Clear changes only alpha.
constexpr Color Clear{1, 1, 1, 0};
} // namespace Colors

} // namespace Engine
