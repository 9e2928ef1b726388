// The boosts panel's layout on the menu's canvas: a cream panel of boost cells under a header of three pictures and
// the title, the close button at its corner, No Thanks under it, and the floating texts over it.
#pragma once

#include "game/Scripts/UI/BoostsPanelManager.h"

namespace Zorvek::Content {

// Builds the panel, hidden, under `canvas` and binds its buttons.
Scripts::UI::BoostsPanelManager& BuildBoostsPanel(SceneObject& canvas);

} // namespace Zorvek::Content
