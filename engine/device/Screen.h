// How the game wants to be shown. The platform's loop and the renderer follow these settings.
#pragma once

#include "engine/math/Math.h"

namespace Engine::Screen {

inline int targetFrameRate = 60;
// Refreshes of the display to wait for with each frame; 0 leaves the pacing to the target frame rate.
inline int verticalSyncCount = 1;
// Applies to the 3D picture; the canvas is always drawn at the screen's own size.
inline float resolutionScale = 1;
// 0 in the menu, 1 in a level.
inline int qualityLevel = 1;

Pixels Size();
// The size of the 3D picture: each side scaled and truncated.
Pixels ScaledSize();

} // namespace Engine::Screen
