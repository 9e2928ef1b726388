/*
 * Loads the upgrades when the settings switch the system on, and looks them up by save key.
 * Initialize gathers the assets in a local list and fills the shared one after the keys have
 * proved distinct, so a failed start leaves GetUpgrade with nothing to find. It has to run before
 * any lookup.
 */
#include "framework/Scripts/Systems/UpgradesSystem/UpgradesManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/Scripts/Utilities/BrantelResourcesPaths.h"
#include "framework/Scripts/Utilities/SettingsAsset.h"

#include <set>

namespace Brantel::Scripts::Systems::UpgradesSystem {

void UpgradesManager::Initialize() {
    settings = LoadSettingsAsset<UpgradesSystemSettings>(BrantelResourcesPaths::UpgradesSystemSettings);
    if (!settings.isSystemEnabled)
        return;
    std::vector<UpgradeSettings> found;
    std::set<std::string, std::less<>> keys;
    for (const std::string& path : Resources::List(BrantelResourcesPaths::UpgradesSystem)) {
        found.push_back(Resources::Load(path).As<UpgradeSettings>());
        // The second part of insert's result is false when the set already holds the key.
        if (!keys.insert(found.back().upgradeSaveKey).second) {
            // Two upgrades would share their saved levels.
            Log::Error("There are duplicate upgrade keys, Upgrades System not initialized");
            return;
        }
    }
    for (UpgradeSettings& upgrade : found)
        upgrades.push_back(std::make_unique<Upgrade>(std::move(upgrade)));
    isInitialized = true;
}

Upgrade* UpgradesManager::GetUpgrade(std::string_view upgradeSaveKey) {
    for (const auto& upgrade : upgrades) {
        if (upgrade->Settings().upgradeSaveKey == upgradeSaveKey)
            return upgrade.get();
    }
    // Also the answer while the system is switched off, since the list is empty then.
    return nullptr;
}

} // namespace Brantel::Scripts::Systems::UpgradesSystem
