// Measures of rendered sound for the audio tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Engine::Testing {

// The mean distance between rising zero crossings, in samples; 0 when there are fewer than two.
template <class Sample>
double Period(std::span<const Sample> samples) {
    std::vector<double> crossings;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const auto before = static_cast<double>(samples[i - 1]);
        const auto after = static_cast<double>(samples[i]);
        if (before < 0 && after >= 0)
            crossings.push_back(static_cast<double>(i - 1) + before / (before - after));
    }
    if (crossings.size() < 2)
        return 0;
    return (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
}

template <class Sample>
double Peak(std::span<const Sample> samples) {
    double peak = 0;
    for (const Sample sample : samples)
        peak = std::max(peak, std::abs(static_cast<double>(sample)));
    return peak;
}

} // namespace Engine::Testing
