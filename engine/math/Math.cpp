#include "engine/math/Math.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float DegreesPerRadian = 57.29578f;
constexpr float RadiansPerDegree = Pi / 180.0f;
// Below this product of lengths two vectors have no angle worth the name.
constexpr float SmallestLengthProduct = 1e-15f;
// Below this a cross product is taken to mean that two directions are parallel.
constexpr float ParallelCrossLength = 1e-6f;
// A spring this quick settles within one frame; a shorter time would divide by almost nothing.
constexpr float ShortestSmoothTime = 1e-4f;

} // namespace

int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

float Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < SmallestLengthProduct)
        return 0;
    return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * DegreesPerRadian;
}

Vector3 SmoothDamp(Vector3 current, Vector3 goal, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    smoothTime = std::max(ShortestSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays positive and is cheap.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - goal;
    // Without a speed limit the spring pulls toward the goal itself; with one, toward a goal moved near enough.
    Vector3 target = goal;
    const float maxChange = maxSpeed * smoothTime;
    if (const float length = glm::length(change); length > maxChange) {
        change *= maxChange / length;
        target = current - change;
    }

    const Vector3 pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    Vector3 next = target + (change + pull) * decay;

    // A spring that would carry past the goal stops on it.
    if (glm::dot(goal - current, next - goal) > 0) {
        next = goal;
        velocity = Vector3{};
    }
    return next;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = Normalized(axis);
    if (IsZero(direction))
        return NoRotation;
    return glm::angleAxis(degrees * RadiansPerDegree, direction);
}

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, World::Up) * AngleAxis(degrees.x, World::Right) * AngleAxis(degrees.z, World::Forward);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (IsZero(forward))
        return NoRotation;
    const Vector3 side = glm::cross(up, forward);
    const float sideLength = glm::length(side);
    // Looking along up leaves no side to turn toward: take the shortest turn from the world's forward.
    if (sideLength < ParallelCrossLength)
        return FromToRotation(World::Forward, forward);
    const Vector3 right = side / sideLength;
    const Vector3 trueUp = glm::cross(forward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (IsZero(from) || IsZero(to))
        return NoRotation;
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    Vector3 axis = glm::cross(from, to);
    if (glm::length(axis) < ParallelCrossLength) {
        if (cosine > 0)
            return NoRotation;
        // Opposite directions: half a turn about any axis square to them, up where it can be.
        axis = glm::cross(from, World::Up);
        if (glm::length(axis) < ParallelCrossLength)
            axis = glm::cross(from, World::Right);
    }
    return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

} // namespace Engine
