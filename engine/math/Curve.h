// Values that change along an axis, given by keys in rising order of time. Outside its keys a curve holds its ends;
// at a time that is not a number it gives its first key.
#pragma once

#include "engine/math/Color.h"

#include <algorithm>
#include <vector>

namespace Engine {

template <class T>
struct Keyframe {
    float time;
    T value;
};

// Straight between the two keys about `time`; the end keys hold beyond them. A time that is not a number gets the
// first key: it lies between no two keys, and the search for them would run off the end. The keys are not empty.
template <class T>
T Interpolate(const std::vector<Keyframe<T>>& keys, float time) {
    if (!(time > keys.front().time))
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    const auto before = after - 1;
    const float span = after->time - before->time;
    const float t = span > 0 ? (time - before->time) / span : 1;
    return before->value + (after->value - before->value) * t;
}

// Straight from key to key; 0 without keys.
struct Curve {
    std::vector<Keyframe<float>> keys;

    float Evaluate(float time) const;
};

// Colour and alpha over 0..1, keyed apart; opaque white without keys.
struct Gradient {
    std::vector<Keyframe<Color>> colorKeys;
    std::vector<Keyframe<float>> alphaKeys;

    Color Evaluate(float time) const;
};

} // namespace Engine
