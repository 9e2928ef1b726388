// A value between a minimum and a maximum, shaped by a curve along a position from 0 to 1 and stirred by chance.
#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Utilities {

struct ValueRangeDistribution {
    // x is the minimum, y the maximum.
    Vector2 valueRange{0, 1};
    // From the position to the share of the range, both 0 to 1.
    Curve valueDistribution;
    // The most that chance moves the value either way.
    float randomRange = 0;

    // Within the range, whatever the curve and chance say.
    float Evaluate(float position) const;

    static void Fields(auto& self, auto field) {
        field("valueRange", self.valueRange);
        field("valueDistribution", self.valueDistribution);
        field("randomRange", self.randomRange);
    }
};

} // namespace Brantel::Scripts::Utilities
