/*
 * Feeds made-up frame lengths to Time and counts the fixed steps each one yields. A frame is one
 * BeginFrame followed by BeginNextStep until it returns false, which StepsIn wraps up. The clock
 * is shared by all the tests and never reset, so they compare differences rather than absolute
 * times, and those that change the scale set it back to 1.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

int StepsIn(double measuredSeconds) {
    Time::BeginFrame(measuredSeconds);
    int steps = 0;
    while (Time::BeginNextStep()) {
        EXPECT_FLOAT_EQ(Time::Delta(), Time::Step);
        ++steps;
    }
    return steps;
}

TEST(Time, FramesNearAWholeNumberOfStepsRunExactlyThatMany) {
    struct Case {
        double fps;
        double jitter; // fraction of the frame's length
        int steps;
    };
    // A step is a sixtieth of a second, so a frame at 30 fps holds two. The jitter changes sign
    // from frame to frame and cancels out over each pair.
    for (const Case& each : {Case{60, 0, 1}, Case{60, 0.03, 1}, Case{60, -0.03, 1}, Case{30, 0, 2}, Case{30, 0.02, 2},
                             Case{30, -0.02, 2}, Case{20, 0, 3}}) {
        // Many frames in a row: a remainder that crept up would show as a frame with one step too many or too few.
        for (int frame = 0; frame < 600; ++frame)
            ASSERT_EQ(StepsIn(1 / each.fps * (1 + (frame % 2 ? each.jitter : -each.jitter))), each.steps)
                << each.fps << " fps, frame " << frame;
    }
}

TEST(Time, StepsKeepPaceWithScaledTimeAtAnyFrameRate) {
    // Jittered frames at rates that are no multiple of the step: over ten minutes the steps taken must cover the
    // scaled time that passed, give or take one step.
    for (const double fps : {50.0, 75.0, 144.0}) {
        const double start = Time::Now();
        int steps = 0;
        for (int frame = 0; frame < static_cast<int>(600 * fps); ++frame) {
            // The three jitters add up to 0.02 and do not cancel, so the steps are compared with
            // the time the clock says has passed, not with 600 seconds.
            const double jitter = frame % 3 == 0 ? 0.04 : frame % 3 == 1 ? -0.03 : 0.01;
            steps += StepsIn(1 / fps * (1 + jitter));
        }
        EXPECT_NEAR(steps * double{Time::Step}, Time::Now() - start, Time::Step) << fps << " fps";
    }
}

TEST(Time, AStallCatchesUpAtMostATenthOfASecond) {
    StepsIn(Time::Step);
    const double before = Time::Now();
    // A tenth of a second holds six steps. The rest of the five seconds is dropped, from scaled
    // time as well, so the next frame takes a single step again.
    EXPECT_EQ(StepsIn(5.0), 6);
    EXPECT_NEAR(Time::Now() - before, 6 * double{Time::Step}, 1e-9);
    EXPECT_EQ(StepsIn(Time::Step), 1);
}

TEST(Time, ScaleZeroStopsStepsAndScaledTimeButNotRealTime) {
    Time::SetScale(0);
    const double now = Time::Now();
    const double realNow = Time::RealNow();
    EXPECT_EQ(StepsIn(Time::Step), 0);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_EQ(Time::Now(), now);
    EXPECT_GT(Time::RealNow(), realNow);
    Time::SetScale(0.5f);
    // At half scale each frame brings half a step. Which of the two frames takes the step depends
    // on the remainder already held, so only their sum is checked.
    EXPECT_EQ(StepsIn(Time::Step) + StepsIn(Time::Step), 1);
    Time::SetScale(1);
}

TEST(Time, OutsideAStepDeltaIsTheFramesScaledLength) {
    Time::SetScale(2);
    Time::BeginFrame(0.02);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.04f);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 0.02f);
    while (Time::BeginNextStep())
        EXPECT_FLOAT_EQ(Time::Delta(), Time::Step);
    // Once the steps are through, Delta goes back from the step's length to the frame's: 0.02
    // seconds at scale 2.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.04f);
    Time::SetScale(1);
}

TEST(Time, AMeasureOrScaleThatIsNotANumberCountsAsNothing) {
    const double now = Time::Now();
    const double realNow = Time::RealNow();
    for (const double bad : {std::nan(""), -1.0, -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(StepsIn(bad), 0) << bad;
    EXPECT_EQ(StepsIn(std::numeric_limits<double>::infinity()), 6); // a stall, capped
    for (const float bad : {std::nanf(""), -2.0f}) {
        Time::SetScale(bad);
        EXPECT_EQ(Time::Scale(), 0) << bad;
        EXPECT_EQ(StepsIn(Time::Step), 0) << bad;
    }
    // An infinite scale must still let steps run, yet leave both clocks finite.
    Time::SetScale(std::numeric_limits<float>::infinity());
    EXPECT_GT(StepsIn(Time::Step), 0);
    Time::SetScale(1);
    EXPECT_TRUE(std::isfinite(Time::Now()));
    EXPECT_TRUE(std::isfinite(Time::RealNow()));
    EXPECT_GE(Time::Now(), now);
    EXPECT_GE(Time::RealNow(), realNow);
    // An ordinary frame takes its one step again, so none of the bad values has stayed behind in
    // the remainder.
    EXPECT_EQ(StepsIn(Time::Step), 1);
}

} // namespace
} // namespace Engine
