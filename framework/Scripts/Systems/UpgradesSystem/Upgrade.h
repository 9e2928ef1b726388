// One upgrade as it stands: its level and its lock, both saved the moment they change.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Scripts/Systems/UpgradesSystem/UpgradeSettings.h"

namespace Brantel::Scripts::Systems::UpgradesSystem {

class Upgrade {
public:
    // Reads the saved level and lock.
    explicit Upgrade(UpgradeSettings settings);

    const UpgradeSettings& Settings() const { return settings; }
    int Level() const { return level; }
    bool IsLocked() const { return isLocked; }
    void SetLocked(bool locked);

    // At the last level: with a limit of 5 levels, level 4 is the last, counted from 0.
    bool IsMaxed() const;
    // The price of the next level.
    float Price() const;
    bool IsPurchasable(float balance) const;
    // The value at the current level.
    float Value(std::size_t valueIndex) const;

    // One level up, unless maxed; saved and announced.
    void IncrementUpgrade();

    Signal<const Upgrade&> OnUpgradeIncrement;

private:
    UpgradeSettings settings;
    int level = 0;
    bool isLocked = false;
};

} // namespace Brantel::Scripts::Systems::UpgradesSystem
