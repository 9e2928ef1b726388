// Values that change along an axis, given by keys in rising order of time. Outside its keys a curve holds its ends;
// at a time that is not a number it gives its first key.
#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

template <class T>
struct Keyframe {
    float time;
    T value;
};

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
