/*
 * Keeps one upgrade's level and lock under two keys built from its save key, and works out price
 * and value from the level on each call.
 */
#include "framework/Scripts/Systems/UpgradesSystem/Upgrade.h"

#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"

namespace Brantel::Scripts::Systems::UpgradesSystem {

namespace {

std::string LevelKey(const UpgradeSettings& settings) {
    return BrantelSaveKeys::UpgradePrefix + settings.upgradeSaveKey;
}

std::string LockKey(const UpgradeSettings& settings) {
    return BrantelSaveKeys::UpgradeLockedStatePrefix + settings.upgradeSaveKey;
}

} // namespace

// The parameter has been moved from by the time the keys are built, hence `this->settings`; the
// member is declared first and so is ready.
Upgrade::Upgrade(UpgradeSettings settings)
    : settings(std::move(settings)), level(SaveManager::Load(LevelKey(this->settings), 0)),
      isLocked(SaveManager::Load(LockKey(this->settings), this->settings.isLockedFromTheStart)) {}

void Upgrade::SetLocked(bool locked) {
    isLocked = locked;
    SaveManager::Save(LockKey(settings), isLocked);
}

// A limit of 0 means no limit. The comparison also holds for a saved level beyond the limit.
bool Upgrade::IsMaxed() const {
    return settings.maxLevel != 0 && level >= settings.maxLevel - 1;
}

float Upgrade::Price() const {
    return settings.priceProgression ? settings.priceProgression->Evaluate(level) : 0;
}

bool Upgrade::IsPurchasable(float balance) const {
    return !IsMaxed() && !isLocked && Price() <= balance;
}

// An index out of range throws std::out_of_range; a value without a progression is 0.
float Upgrade::Value(std::size_t valueIndex) const {
    const Progression& progression = settings.values.at(valueIndex).valueProgression;
    return progression ? progression->Evaluate(level) : 0;
}

// Looks at neither lock nor price: the caller checks IsPurchasable first.
void Upgrade::IncrementUpgrade() {
    if (IsMaxed())
        return;
    ++level;
    SaveManager::Save(LevelKey(settings), level);
    OnUpgradeIncrement(*this);
}

} // namespace Brantel::Scripts::Systems::UpgradesSystem
