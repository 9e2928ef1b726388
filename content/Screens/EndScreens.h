// The end screens of a level on the in-level screen's canvas: the revive offer, the failed screen and the complete
// screen, each with its fruit rows, coins, doubling bonus and Collect.
#pragma once

#include "game/Scripts/UI/UIGameManager.h"

namespace Zorvek::Content {

// Lays the end screens out under `canvas`, hidden, and gives what the screen wires of them.
Scripts::UI::UIGameManager::EndScreens BuildEndScreens(SceneObject& canvas);
// Binds the end screens' buttons to the screen.
void BindEndScreens(SceneObject& canvas, Scripts::UI::UIGameManager& screen);

} // namespace Zorvek::Content
