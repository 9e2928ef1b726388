// What the game does at launch, after the engine has started: shared by the desktop's main and the headless app.
#pragma once

#include "framework/Scripts/Systems/BrantelCore.h"

namespace Zorvek::Startup {

// Every manager's launch function, in the order the managers are declared.
Brantel::Scripts::Systems::LaunchTable LaunchFunctions();

// The scenes by build index: 0 is the menu, 1 the game.
void RegisterContent();
// The framework's managers, each after those it depends on.
void StartManagers();
// Asks for the first scene, which comes at the end of the next frame.
void StartGame();

} // namespace Zorvek::Startup
