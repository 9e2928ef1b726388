// What a picture of one food drawn on black shows, for the tests that set a cheaper way of drawing a food beside the
// food drawn whole.
#pragma once

#include "engine/math/Color.h"
#include "engine/resources/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Engine::Testing {

// What a picture of one food on black shows: the pixels it covers, and their mean colour.
struct Seen {
    std::vector<bool> covered;
    int count = 0;
    Color mean = Colors::Black;
};

inline Seen SeenIn(const Bitmap& picture) {
    // Above this brightness of 255 in any channel, a pixel shows the food rather than the background.
    constexpr int CoveredAbove = 8;
    Seen seen;
    double sums[3] = {};
    for (std::size_t index = 0; index < picture.rgba.size(); index += 4) {
        const bool isCovered =
            std::max({picture.rgba[index], picture.rgba[index + 1], picture.rgba[index + 2]}) > CoveredAbove;
        seen.covered.push_back(isCovered);
        if (!isCovered)
            continue;
        ++seen.count;
        for (std::size_t channel = 0; channel < 3; ++channel)
            sums[channel] += picture.rgba[index + channel] / 255.0;
    }
    if (seen.count > 0)
        seen.mean = {static_cast<float>(sums[0] / seen.count), static_cast<float>(sums[1] / seen.count),
                     static_cast<float>(sums[2] / seen.count)};
    return seen;
}

// The other way of drawing the food shows about the same outline (three quarters of the pixels covered by either
// covered by both), as large within 15 percent, in the same mean colour within 0.06 a channel.
inline void ExpectAlike(const Seen& whole, const Seen& other) {
    int both = 0;
    int either = 0;
    for (std::size_t index = 0; index < whole.covered.size(); ++index) {
        both += whole.covered[index] && other.covered[index] ? 1 : 0;
        either += whole.covered[index] || other.covered[index] ? 1 : 0;
    }
    EXPECT_GT(static_cast<float>(both) / static_cast<float>(either), 0.75f) << "the same outline";
    EXPECT_NEAR(static_cast<float>(other.count) / static_cast<float>(whole.count), 1, 0.15f) << "as large";
    for (const auto channel : {&Color::r, &Color::g, &Color::b})
        EXPECT_NEAR(other.mean.*channel, whole.mean.*channel, 0.06f) << "the same colours";
}

} // namespace Engine::Testing
