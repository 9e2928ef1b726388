// What the fruit and the coin showers share: copies of a pickup thrown out of the special boost onto the ground
// round it, which may be eaten once they land.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Special_Boosts {

// Pops the effect, throws `count` copies of `pickup` out of `boost`, each to a spot of ground up to 2 units away
// along each world axis, clears the special boost flag and destroys the boost. A spot with no ground below it gives
// no copy.
void Shower(SceneObject& boost, const Template& pickup, int count, LayerMask groundLayer);

} // namespace Zorvek::Scripts::Game::Special_Boosts
