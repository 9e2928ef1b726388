/*
 * Evaluates curves and gradients, with fixed results where Interpolate would have no keys to read.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace Engine {

float Curve::Evaluate(float time) const {
    return keys.empty() ? 0 : Interpolate(keys, time);
}

Color Gradient::Evaluate(float time) const {
    const Color color = colorKeys.empty() ? Colors::White : Interpolate(colorKeys, time);
    const float alpha = alphaKeys.empty() ? 1 : Interpolate(alphaKeys, time);
    // Replaces whatever alpha the colour keys carry.
    return color.WithAlpha(alpha);
}

} // namespace Engine
