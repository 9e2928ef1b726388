// The fruit and the coin that lie on an island, and the fruit shown in menus. Each food's model is a recipe under
// "Models/Foods/"; its pickup is the template "Foods/<name>" and its menu model "Foods/<name> Menu".
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Content::Pickups {

// Reaches past the model's sides a little, so that a mouth brushing a fruit takes it.
constexpr float PickupRadius = 0.45f;

// The foods, the coin and the special boosts.
void Register();
// The wandering special boosts: "Pickups/Rainbow Ball", "Pickups/Fruits Boost" and "Pickups/Coins Boost".
void RegisterSpecialBoosts();

} // namespace Zorvek::Content::Pickups
