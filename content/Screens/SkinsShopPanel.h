// The skins shop of the menu: a full-screen panel over purple rays with the selected skin's head big at the top, the
// back arrow and the coin balance above it, and a cream panel below with the rarity's ribbon, a page of skin cells
// for each rarity between two arrows, the page dots, and each page's row of buttons.
#pragma once

#include "game/Scripts/UI/PreviewSkinPanel.h"
#include "game/Scripts/UI/SkinsShopManager.h"

namespace Zorvek::Content {

// Lays the shop out under `canvas`, hidden, with a picture of the shared skin preview; binds its buttons and gives
// the shop, which opens when its object is shown.
Scripts::UI::SkinsShopManager& BuildSkinsShopPanel(SceneObject& canvas, const Scripts::UI::PreviewSkinPanel& preview);

} // namespace Zorvek::Content
