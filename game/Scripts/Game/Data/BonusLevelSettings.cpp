/*
 * Counts fruit toward the bonus level and saves the counter and the earned flag. Initialize must
 * run first, because the asset name it stores begins both save keys.
 */
#include "game/Scripts/Game/Data/BonusLevelSettings.h"

#include "engine/math/Math.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"

#include <algorithm>

namespace Zorvek::Scripts::Game {

void BonusLevelSettings::Initialize(std::string assetName) {
    name = std::move(assetName);
    CurrentAmountFruits = SaveManager::Load(CurrentAmountFruitsKey(), 0);
    LastAmountFruits = CurrentAmountFruits;
    Available = SaveManager::Load(AvailableKey(), false);
    Active = false;
}

void BonusLevelSettings::Advance(int amount) {
    // The sum stops at the integer limits, then is held to the target: with 100 needed, 90 plus 25
    // gives 100 and makes the level available.
    CurrentAmountFruits = std::clamp(SaturatingAdd(CurrentAmountFruits, amount), 0, needAmountFruits);
    SaveManager::Save(CurrentAmountFruitsKey(), CurrentAmountFruits);
    if (CurrentAmountFruits == needAmountFruits) {
        Available = true;
        SaveManager::Save(AvailableKey(), Available);
    }
}

void BonusLevelSettings::Reset() {
    CurrentAmountFruits = 0;
    SaveManager::Save(CurrentAmountFruitsKey(), CurrentAmountFruits);
    Available = false;
    SaveManager::Save(AvailableKey(), Available);
    Active = false;
    LastAmountFruits = 0;
}

} // namespace Zorvek::Scripts::Game
