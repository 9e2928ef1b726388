// The fingers and keys of this frame.
#pragma once

#include "engine/device/Device.h"

#include <span>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t finger = 0;
    Vector2 position{}; // pixels from the bottom-left corner
    TouchPhase phase = TouchPhase::Stationary;
    // False for the fingers that a held key or mouse button stands in for.
    bool pressesButtons = true;
};

namespace Input {

// The finger of the touch that a held key or the right mouse button stands in for.
constexpr std::int64_t StandInFinger = -1;

// In order of arrival. Every touch is seen as Began for one frame, and as Ended or Canceled for a later one. A touch
// that the interface has claimed is not among them.
std::span<const Touch> Touches();
int TouchCount();
// Every touch, claimed or not: what the canvas reads.
std::span<const Touch> AllTouches();
// Gives the finger's touch to the interface until it lifts, so that from now on Touches leaves it out and the world
// beneath the interface never hears of it.
void Claim(std::int64_t finger);
// While off, a finger that goes down beside another is ignored.
void SetMultiTouch(bool isOn);
bool IsMultiTouch();

// WasPressed is true again each time a held key repeats.
bool WasPressed(Key key);
bool IsHeld(Key key);
bool WasReleased(Key key);
const std::string& TypedText();

// For the frame loop.
void BeginFrame(std::span<const DeviceEvent> events);

} // namespace Input

} // namespace Engine
