// Upgrades for idle-style games: levels bought with coins, each raising values along progressions. Runs only when
// its settings switch it on.
#pragma once

#include "framework/Brantel.h"
#include "framework/Scripts/Systems/UpgradesSystem/Upgrade.h"

#include <memory>
#include <vector>

namespace Brantel::Scripts::Systems::UpgradesSystem {

class UpgradesManager {
public:
    static void Initialize();

    static bool IsInitialized() { return isInitialized; }
    static const std::vector<std::unique_ptr<Upgrade>>& Upgrades() { return upgrades; }
    // Null when no upgrade has the key.
    static Upgrade* GetUpgrade(std::string_view upgradeSaveKey);

private:
    static inline UpgradesSystemSettings settings;
    static inline std::vector<std::unique_ptr<Upgrade>> upgrades;
    static inline bool isInitialized = false;
};

} // namespace Brantel::Scripts::Systems::UpgradesSystem
