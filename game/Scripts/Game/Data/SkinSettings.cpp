/*
 * Keeps one skin's progress in step with the save store. LoadData fills the fields, and from then
 * on each change is made in memory and written at once under the skin's own key. Unlocking and
 * entering the shop also raise signals, after the save, so listeners find the new state in place.
 */
#include "game/Scripts/Game/Data/SkinSettings.h"

#include "engine/core/Log.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/ProgressCredits.h"

#include <algorithm>

namespace Zorvek::Scripts::Game {

// The prefix "Unlocked" for the Panda skin gives "UnlockedPanda".
std::string SkinSettings::KeyFor(std::string_view prefix) const {
    return std::string(prefix) + NameOf(skinType);
}

void SkinSettings::LoadData() {
    // A skin owned from the start keeps nothing in the store.
    if (unlockFromStart) {
        Unlocked = true;
        return;
    }
    // Until a value is saved, the authored setting decides.
    AvailableForShop = SaveManager::Load(KeyFor("AvailableForShop"), availableForShop);
    LevelUnlocked = SaveManager::Load(KeyFor("LevelUnlocked"), false);
    AdvCountUnlocked = SaveManager::Load(KeyFor("AdvCountUnlocked"), 0);
    Unlocked = SaveManager::Load(KeyFor("Unlocked"), false);
    if (skinRarityType == Game::SkinRarityType::Rare)
        UnlockProgress = SaveManager::Load(KeyFor("UnlockProgress"), 0);
}

// Does not check whether the skin is already unlocked; a second call raises the signal again.
void SkinSettings::UnlockSkin() {
    Unlocked = true;
    SaveManager::Save(KeyFor("Unlocked"), true);
    // Event skins count for no challenge.
    if (skinRarityType != Game::SkinRarityType::Event)
        ProgressCredits::SkinUnlocked(skinRarityType);
}

void SkinSettings::UnlockLevel() {
    LevelUnlocked = true;
    SaveManager::Save(KeyFor("LevelUnlocked"), true);
}

void SkinSettings::UnlockAdv() {
    // Stops at the required count: with 3 ads needed, 2 becomes 3 and then stays 3. Unlocked is
    // left untouched.
    AdvCountUnlocked = std::min(AdvCountUnlocked + 1, avdCountForUnlock);
    SaveManager::Save(KeyFor("AdvCountUnlocked"), AdvCountUnlocked);
}

void SkinSettings::SetProgress(int unlockProgress) {
    if (skinRarityType != Game::SkinRarityType::Rare) {
        Log::Error("Error?");
        return;
    }
    // Only a better result is kept: after 7, a 5 or another 7 writes nothing.
    if (UnlockProgress >= unlockProgress)
        return;
    UnlockProgress = unlockProgress;
    SaveManager::Save(KeyFor("UnlockProgress"), UnlockProgress);
}

void SkinSettings::MakeAvailableForShop() {
    AvailableForShop = true;
    SaveManager::Save(KeyFor("AvailableForShop"), true);
    ResetShopAction();
}

} // namespace Zorvek::Scripts::Game
