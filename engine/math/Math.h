// Vectors and rotations. Space is left-handed: x right, y up, z forward. Angles are in degrees, and a positive turn
// about up takes forward toward right. Nothing here gives NaN for a zero vector.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>
#include <numbers>

namespace Engine {

// GLM leaves these uninitialised: declare fields as `Vector3 velocity{};`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;
using Matrix = glm::mat4;
using Pixels = glm::ivec2;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr Quaternion NoRotation{1, 0, 0, 0};

namespace World {
constexpr Vector3 Origin{0, 0, 0};
constexpr Vector3 Right{1, 0, 0};
constexpr Vector3 Up{0, 1, 0};
constexpr Vector3 Down{0, -1, 0};
constexpr Vector3 Forward{0, 0, 1};
} // namespace World

struct Rect {
    Vector2 min{};
    Vector2 max{};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

// Starts empty.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    Vector3 Size() const { return max - min; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// `t` is held within 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// To the nearest whole number, halves to the even one.
int RoundToInt(float value);

// The sum held within what an int holds: a count read back from a save may already stand at either end.
inline int SaturatingAdd(int value, long long amount) {
    return static_cast<int>(std::clamp(static_cast<long long>(value) + amount,
                                       static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

inline float Length(Vector3 vector) {
    return glm::length(vector);
}

inline float Distance(Vector3 from, Vector3 to) {
    return glm::length(to - from);
}

// The zero vector for a length of 1e-5 or less.
inline Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3{};
}

inline bool IsZero(Vector3 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

inline Vector3 Flattened(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

float Angle(Vector3 from, Vector3 to);

// One step of a critically damped spring toward `goal`; `velocity` is the spring's state between steps.
Vector3 SmoothDamp(Vector3 current, Vector3 goal, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = std::numeric_limits<float>::infinity());

Quaternion AngleAxis(float degrees, Vector3 axis);
// About z, then x, then y.
Quaternion Euler(Vector3 degrees);
// The rotation whose forward is `forward` and whose up is as near `up` as can be. No rotation for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = World::Up);
// The shortest turn that takes one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);

} // namespace Engine
