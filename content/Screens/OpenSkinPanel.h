// The open-skin panel's layout: the full-screen reveal of an island's skin over the menu, with the skin's 3D picture,
// its rarity's glow and sparkle, the ad button in its two looks and the tap that goes on.
#pragma once

#include "game/Scripts/UI/OpenSkinPanel.h"
#include "game/Scripts/UI/PreviewSkinPanel.h"

namespace Zorvek::Content {

// Lays the panel out, hidden, under `canvas`, with a picture of the shared skin preview, and binds its buttons.
Scripts::UI::OpenSkinPanel& BuildOpenSkinPanel(SceneObject& canvas, const Scripts::UI::PreviewSkinPanel& preview);

} // namespace Zorvek::Content
