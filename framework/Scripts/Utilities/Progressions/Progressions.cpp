/*
 * Computes the terms of the two progressions and builds the right one from an asset's "kind".
 * Callers reach either through the shared base.
 */
#include "framework/Scripts/Utilities/Progressions/Progressions.h"

#include "engine/core/Format.h"

#include <cmath>

namespace Brantel::Scripts::Utilities::Progressions {

float ArithmeticProgression::Evaluate(int termIndex) const {
    // With base 10 and difference 5, term 0 is 10 and term 3 is 25.
    return baseValue + difference * static_cast<float>(termIndex);
}

std::string ArithmeticProgression::ProgressString() const {
    return FormatNumber(difference);
}

float GeometricProgression::Evaluate(int termIndex) const {
    // With base 10 and ratio 2, term 0 is 10 and term 3 is 80.
    return baseValue * std::pow(ratio, static_cast<float>(termIndex));
}

std::string GeometricProgression::ProgressString() const {
    return FormatNumber(ratio);
}

Progression Progression::From(const Data& data) {
    const auto kind = data.Get<std::string>("kind");
    const auto baseValue = data.Get<float>("baseValue");
    if (kind == "Arithmetic")
        return {std::make_shared<ArithmeticProgression>(baseValue, data.Get<float>("difference"))};
    if (kind == "Geometric")
        return {std::make_shared<GeometricProgression>(baseValue, data.Get<float>("ratio"))};
    // Fail throws, so no value needs to be returned here.
    data["kind"].Fail("is neither Arithmetic nor Geometric");
}

} // namespace Brantel::Scripts::Utilities::Progressions
