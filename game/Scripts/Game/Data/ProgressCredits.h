// What the data store tells the systems that build on it: the daily challenge hears of skin unlocks and banked
// levels, the weekly event of each check of island progress. They listen from their own launch on; until then nothing
// is credited, which is why unlocks made by the store's own launch advance no challenge.
#pragma once

#include "engine/core/Signal.h"
#include "game/Scripts/Game/Data/LocationProgress.h"
#include "game/Scripts/Game/Data/SkinRarityType.h"

namespace Zorvek::Scripts::Game {

struct ProgressCredits {
    // A skin was unlocked: the challenge of the kind its rarity stands for advances by 1 (Common, Rare and Epic skins
    // have such a kind). Not raised for Event skins.
    static inline Signal<SkinRarityType> SkinUnlocked;
    // An ordinary level is being banked: the fruit challenges advance from its result.
    static inline Signal<const LocationProgress&> FruitsBanked;
    // Then its coins, which a coin challenge advances by.
    static inline Signal<int> CoinsBanked;
    // The menu checked whether the next island opens: the weekly event checks its task.
    static inline Signal<> ProgressChecked;
};

// Raised when the shop's offer changes and when the player's skin changes. The skins shop and the main menu expose
// them as their own ResetShopAction and UpdateSnakeSkinAction.
inline Signal<> ResetShopAction;
inline Signal<> UpdateSnakeSkinAction;

} // namespace Zorvek::Scripts::Game
