/*
 * Maps a position through the curve onto the range, adds a random shift and clamps the result.
 */
#include "framework/Scripts/Utilities/ValueRangeDistribution.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Brantel::Scripts::Utilities {

float ValueRangeDistribution::Evaluate(float position) const {
    const float min = valueRange.x;
    const float max = valueRange.y;
    // A share of 0.25 in the range 10 to 20 gives 12.5.
    const float shaped = min + valueDistribution.Evaluate(position) * (max - min);
    const float stirred = shaped + Random::Range(-randomRange, randomRange);
    // Ordered first, since clamp needs its lower bound below the upper and the range may be
    // authored reversed.
    return std::clamp(stirred, std::min(min, max), std::max(min, max));
}

} // namespace Brantel::Scripts::Utilities
