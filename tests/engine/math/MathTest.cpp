/*
 * Pins down the conventions and edge cases of the vector and rotation functions: which way a
 * positive turn goes, the order of Euler turns, and what zero, parallel and opposite vectors give.
 * SmoothDamp is tested most closely, first for its behaviour over many frames, then against a step
 * worked by hand, then bit for bit. It keeps its velocity in the caller's variable, so each run
 * must start with one of its own.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

constexpr float Tolerance = 1e-5f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool IsFinite(Quaternion rotation) {
    return std::isfinite(rotation.w) && std::isfinite(rotation.x) && std::isfinite(rotation.y) &&
           std::isfinite(rotation.z);
}

TEST(Math, NormalizedGivesZeroForAnAlmostZeroVector) {
    ExpectNear(Normalized({3, 0, 4}), {0.6f, 0, 0.8f});
    // The limit lies between these lengths: 2e-5 still has a direction, while 1e-5 already counts
    // as zero.
    ExpectNear(Normalized({2e-5f, 0, 0}), {1, 0, 0});
    EXPECT_EQ(Normalized({1e-5f, 0, 0}), Vector3{});
    EXPECT_EQ(Normalized({}), Vector3{});
}

TEST(Math, AngleBetweenDirectionsInDegrees) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // The last two rows have no usable direction, one being zero and the other too short, so the
    // angle is 0 although the tiny vectors stand at right angles.
    const Case cases[] = {{World::Forward, World::Right, 90},
                          {World::Forward, -World::Forward, 180},
                          {{2, 0, 0}, {5, 5, 0}, 45},
                          {World::Up, World::Up * 3.0f, 0},
                          {{}, World::Up, 0},
                          {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0}};
    for (const auto& [from, to, degrees] : cases)
        EXPECT_NEAR(Angle(from, to), degrees, 1e-3f);
    // Rounding can take the cosine of parallel vectors past 1; the clamp keeps acos defined.
    EXPECT_FALSE(std::isnan(Angle({0.1f, 0.2f, 0.3f}, {0.3f, 0.6f, 0.9f})));
}

TEST(Math, APositiveTurnAboutUpTakesForwardTowardRight) {
    ExpectNear(AngleAxis(90, World::Up) * World::Forward, World::Right);
    ExpectNear(AngleAxis(90, World::Right) * World::Up, World::Forward);
    EXPECT_EQ(AngleAxis(90, {}), NoRotation);
}

TEST(Math, EulerTurnsAboutZThenXThenY) {
    // Turned the other way round, these would give Right and Left.
    ExpectNear(Euler({90, 90, 0}) * World::Forward, World::Down);
    // The turn about Z takes up to left, X adds nothing, and the turn about Y takes left to
    // forward.
    ExpectNear(Euler({0, 90, 90}) * World::Up, World::Forward);
}

TEST(Math, LookRotationPointsForwardAlongTheGivenDirection) {
    const Vector3 directions[] = {World::Right, {1, 0, 1}, {0.3f, 0.5f, -0.8f}, -World::Forward};
    for (const Vector3 direction : directions) {
        const Quaternion rotation = LookRotation(direction);
        ExpectNear(rotation * World::Forward, Normalized(direction));
        // Its up stays in the upright plane through forward: no roll.
        EXPECT_NEAR(glm::dot(rotation * World::Right, World::Up), 0, Tolerance);
        EXPECT_GT((rotation * World::Up).y, 0);
    }
}

TEST(Math, LookRotationOfZeroOrAlongUpGivesNoNaN) {
    EXPECT_EQ(LookRotation({}), NoRotation);
    // Along up, the cross product of direction and up is zero and gives no sideways axis. Only
    // forward is checked here, since roll has no natural answer.
    for (const Vector3 direction : {World::Up, World::Down, Vector3{0, 1e-3f, 0}}) {
        const Quaternion rotation = LookRotation(direction);
        ASSERT_TRUE(IsFinite(rotation));
        ExpectNear(rotation * World::Forward, Normalized(direction));
    }
    EXPECT_TRUE(IsFinite(LookRotation(World::Forward, {})));
}

TEST(Math, FromToRotationTakesTheShortestTurn) {
    ExpectNear(FromToRotation(World::Forward, World::Right) * World::Forward, World::Right);
    // The shortest turn from forward to right is about up, so up itself must not move.
    ExpectNear(FromToRotation(World::Forward, World::Right) * World::Up, World::Up);
    for (const Vector3 from : {World::Forward, World::Up}) {
        // Opposite directions have a zero cross product, and any axis square to them gives a half
        // turn, so only where it ends is checked.
        const Quaternion half = FromToRotation(from, -from);
        ASSERT_TRUE(IsFinite(half));
        ExpectNear(half * from, -from);
    }
    EXPECT_EQ(FromToRotation({}, World::Up), NoRotation);
}

TEST(Math, SmoothDampSettlesOnItsGoalWithoutPassingIt) {
    Vector3 position{};
    Vector3 velocity{};
    const Vector3 goal{10, 0, 0};
    float previous = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // The velocity written by one frame is read by the next. 240 frames are 4 s, over thirteen
        // smoothing times.
        position = SmoothDamp(position, goal, velocity, 0.3f, 1 / 60.0f);
        ASSERT_LE(position.x, goal.x);
        ASSERT_GE(position.x, previous);
        previous = position.x;
    }
    ExpectNear(position, goal, 1e-3f);
}

TEST(Math, SmoothDampFollowsTheCriticallyDampedStep) {
    // One step from rest, worked by hand: omega = 2 / 0.5 = 4, x = 0.4.
    const float x = 0.4f;
    // The polynomial stands in for e to the x: 1 + 0.4 + 0.0768 + 0.01504 = 1.49184, so decay is
    // about 0.6703, the new place about 0.0616 and the velocity about 1.07.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 velocity{};
    const Vector3 next = SmoothDamp({0, 0, 0}, {1, 0, 0}, velocity, 0.5f, 0.1f);
    // change = -1, pull = (0 + 4 * -1) * 0.1 = -0.4
    ExpectNear(next, {1 + (-1 - 0.4f) * decay, 0, 0});
    ExpectNear(velocity, {(0 - 4 * -0.4f) * decay, 0, 0});
}

TEST(Math, SmoothDampMatchesTheStepBitForBit) {
    // The step written out in single precision: the result is goal + (c + t) * e, with no detour through current.
    struct Case {
        Vector3 current, goal, velocity;
        float smoothTime, deltaTime;
    };
    for (const Case& each : {Case{{0.1f, 0, 0}, {-0.2f, 0, 0}, {}, 0.3f, 1 / 60.0f},
                             Case{{1.7f, -0.3f, 2.9f}, {-0.61f, 0.37f, 0.13f}, {0.5f, 0, -0.25f}, 0.12f, 1 / 30.0f},
                             Case{{3, 0, 0}, {0, 0, 0}, {-1, 0, 0}, 0, 1 / 60.0f}}) {
        // The floor keeps omega finite for the row whose smoothing time is 0: 2 / 0.0001 = 20000.
        const float time = std::max(0.0001f, each.smoothTime);
        const float omega = 2 / time;
        const float x = omega * each.deltaTime;
        const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        const Vector3 c = each.current - each.goal;
        // Floating-point sums depend on their order, and the comparison below is exact, so
        // regrouping these terms can fail the test without any real change in the motion.
        const Vector3 t = (each.velocity + omega * c) * each.deltaTime;
        Vector3 expectedVelocity = (each.velocity - omega * t) * e;
        Vector3 expected = each.goal + (c + t) * e;
        // A positive dot product means that the step ended beyond the goal, on the far side from
        // where it began.
        if (glm::dot(each.goal - each.current, expected - each.goal) > 0) {
            expected = each.goal;
            expectedVelocity = {};
        }
        // SmoothDamp writes to its velocity, so it gets a copy of the row's.
        Vector3 velocity = each.velocity;
        const Vector3 next = SmoothDamp(each.current, each.goal, velocity, each.smoothTime, each.deltaTime);
        EXPECT_EQ(next, expected);
        EXPECT_EQ(velocity, expectedVelocity);
    }
}

TEST(Math, SmoothDampStopsOnTheGoalRatherThanPassIt) {
    // Already moving fast toward a near goal: the spring would carry past it, so it stops there.
    Vector3 velocity{50, 0, 0};
    // Unchecked, this step would end near 0.75, well past the goal at 0.1.
    EXPECT_EQ(SmoothDamp({0, 0, 0}, {0.1f, 0, 0}, velocity, 0.3f, 1 / 60.0f), (Vector3{0.1f, 0, 0}));
    // A velocity left over would carry the next frame off the goal again.
    EXPECT_EQ(velocity, Vector3{});
}

TEST(Math, SmoothDampIsHeldToItsMaxSpeed) {
    Vector3 velocity{};
    // At most maxSpeed * smoothTime = 1 of the distance is taken up by the spring.
    const Vector3 limited = SmoothDamp({0, 0, 0}, {100, 0, 0}, velocity, 0.5f, 0.1f, 2);
    Vector3 freeVelocity{};
    const Vector3 unlimited = SmoothDamp({0, 0, 0}, {1, 0, 0}, freeVelocity, 0.5f, 0.1f);
    // A goal 100 away, held to 1, must give the same first step as a goal that is 1 away.
    ExpectNear(limited, unlimited);
}

TEST(Math, RoundToIntTakesHalvesToTheEvenNumber) {
    // 1.5 and 2.5 both give 2, where rounding halves away from zero would make the second 3.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

} // namespace
} // namespace Engine
