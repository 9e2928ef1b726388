#include "engine/math/Curve.h"

#include <algorithm>

namespace Engine {

namespace {

Color Mix(Color from, Color to, float t) {
    return from + (to - from) * t;
}

float Mix(float from, float to, float t) {
    return from + (to - from) * t;
}

// Straight between the two keys about `time`; the end keys hold beyond them.
template <class T>
T Interpolate(const std::vector<Keyframe<T>>& keys, float time) {
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    const auto before = after - 1;
    const float span = after->time - before->time;
    const float t = span > 0 ? (time - before->time) / span : 1;
    return Mix(before->value, after->value, t);
}

} // namespace

float Curve::Evaluate(float time) const {
    return keys.empty() ? 0 : Interpolate(keys, time);
}

Color Gradient::Evaluate(float time) const {
    const Color color = colorKeys.empty() ? Colors::White : Interpolate(colorKeys, time);
    const float alpha = alphaKeys.empty() ? 1 : Interpolate(alphaKeys, time);
    return color.WithAlpha(alpha);
}

} // namespace Engine
