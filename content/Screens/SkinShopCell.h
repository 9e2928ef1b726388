// The template of one cell of the skins shop: a chunky tile in the colour of the skin's state (green for the
// current skin, blue for an owned one, grey for a locked one) with the skin's icon, the selection ring, a dark tag
// for "1/3" or "LVL 7", and the burst that greets an unlock.
#pragma once

#include "engine/scene/Template.h"
#include "game/Zorvek.h"

namespace Zorvek::Content {

// A cell's side, in canvas units.
constexpr float SkinCellSide = 230;

Template SkinShopCell();

} // namespace Zorvek::Content
