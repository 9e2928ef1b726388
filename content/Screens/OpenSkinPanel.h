// The open-skin panel's layout: the full-screen reveal of an island's skin over the menu, with the skin's 3D picture,
// its rarity's glow and sparkle, the ad button in its two looks and the tap that goes on.
#pragma once

#include "game/Scripts/UI/OpenSkinPanel.h"

namespace Zorvek::Content {

// Lays the panel out, hidden, under `canvas`, with the stage that its picture is drawn from under `sceneRoot`, and
// binds its buttons.
Scripts::UI::OpenSkinPanel& BuildOpenSkinPanel(SceneObject& canvas, SceneObject& sceneRoot);

} // namespace Zorvek::Content
