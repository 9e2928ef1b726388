#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine::Time {

namespace {

// A frame within this fraction of a step of a whole number of steps counts as exactly that many, so the small jitter
// of a measured frame does not make 60 frames a second alternate between zero and two steps.
constexpr double SnapTolerance = 0.05;
// The most real time that one frame may cover: a stall or a return from the background costs at most this much.
constexpr double MaxFrameSeconds = 0.1;
// A scale beyond any use, which keeps every product of scale and time finite.
constexpr float MaxScale = 100;

struct Clock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frameCount = 0;
    // Scaled time handed to the frame but not yet to a step, in seconds.
    double unstepped = 0;
    int stepsDue = 0;
    bool inStep = false;
};

Clock clock;

} // namespace

float Delta() {
    return clock.inStep ? Step : clock.delta;
}

float RealDelta() {
    return clock.realDelta;
}

double Now() {
    return clock.now;
}

double RealNow() {
    return clock.realNow;
}

std::uint64_t FrameCount() {
    return clock.frameCount;
}

float Scale() {
    return clock.scale;
}

void SetScale(float scale) {
    // Written so that a scale that is not a number becomes 0.
    clock.scale = scale > 0 ? std::min(scale, MaxScale) : 0.0f;
}

void BeginFrame(double measuredSeconds) {
    // A broken measure counts as no time at all.
    const double real = std::isnan(measuredSeconds) ? 0 : std::clamp(measuredSeconds, 0.0, MaxFrameSeconds);
    ++clock.frameCount;
    clock.realDelta = static_cast<float>(real);
    clock.realNow += real;

    double scaled = real * clock.scale;
    const double steps = scaled / Step;
    const double wholeSteps = std::round(steps);
    if (wholeSteps >= 1 && std::abs(steps - wholeSteps) < SnapTolerance)
        scaled = wholeSteps * Step;
    clock.delta = static_cast<float>(scaled);
    clock.now += scaled;

    clock.unstepped += scaled;
    const double due = std::floor(clock.unstepped / Step + SnapTolerance);
    clock.stepsDue = static_cast<int>(due);
    // A step taken a little early is paid back by the frames after it, so steps and scaled time never drift apart.
    clock.unstepped -= due * Step;
    clock.inStep = false;
}

bool BeginNextStep() {
    clock.inStep = clock.stepsDue > 0;
    if (clock.inStep)
        --clock.stepsDue;
    return clock.inStep;
}

} // namespace Engine::Time
