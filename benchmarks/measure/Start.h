// How long the desktop game takes from the start of its process to the first frame of its menu on screen.
#pragma once

namespace Zorvek::Measure {

// Starts the desktop game beside this program on SDL's offscreen driver, over a fresh data folder, and gives the
// milliseconds until it reports the first frame of its first scene, the menu, on screen. Then it stops the game.
double MillisecondsToTheMenu();

} // namespace Zorvek::Measure
