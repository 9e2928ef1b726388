// Game time, in seconds. Scaled time stands still while the time scale is 0; real time never does.
#pragma once

#include <cstdint>

namespace Engine::Time {

// The length of a physics step, in scaled time.
constexpr float Step = 1.0f / 60;

// The scaled length of this frame; inside a physics step, of that step.
float Delta();
float RealDelta();
// Since launch.
double Now();
double RealNow();
std::uint64_t FrameCount();

float Scale();
// Held between 0 and 100; a scale that is not a number is 0.
void SetScale(float scale);

// For the frame loop: starts a frame that took `measuredSeconds`, then hands out the physics steps due in it.
void BeginFrame(double measuredSeconds);
bool BeginNextStep();

} // namespace Engine::Time
