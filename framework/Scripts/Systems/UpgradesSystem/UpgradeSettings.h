// The assets of the upgrade system: whether it runs, and one asset for each upgrade in "Upgrades System/Upgrades".
#pragma once

#include "framework/Brantel.h"
#include "framework/Scripts/Utilities/Progressions/Progressions.h"

#include <string>
#include <vector>

namespace Brantel::Scripts::Systems::UpgradesSystem {

using Progressions::Progression;

struct UpgradesSystemSettings {
    bool isSystemEnabled = false;

    static void Fields(auto& self, auto field) { field("isSystemEnabled", self.isSystemEnabled); }
};

// One number an upgrade raises, such as "Speed", with what is written round it: "x", "/s".
struct UpgradeValueSettings {
    std::string valueName;
    Progression valueProgression;
    std::string valuePrefix;
    std::string valueSuffix;

    static void Fields(auto& self, auto field) {
        field("valueName", self.valueName);
        field("valueProgression", self.valueProgression);
        field("valuePrefix", self.valuePrefix);
        field("valueSuffix", self.valueSuffix);
    }
};

struct UpgradeSettings {
    // Part of the keys its level and lock are saved under; unique among the upgrades.
    std::string upgradeSaveKey;
    std::string upgradeName;
    // Levels there are; 0 for no limit.
    int maxLevel = 0;
    std::vector<UpgradeValueSettings> values;
    Progression priceProgression;
    std::string pricePrefix;
    std::string priceSuffix;
    bool isLockedFromTheStart = false;

    static void Fields(auto& self, auto field) {
        field("upgradeSaveKey", self.upgradeSaveKey);
        field("upgradeName", self.upgradeName);
        field("maxLevel", self.maxLevel);
        field("values", self.values);
        field("priceProgression", self.priceProgression);
        field("pricePrefix", self.pricePrefix);
        field("priceSuffix", self.priceSuffix);
        field("isLockedFromTheStart", self.isLockedFromTheStart);
    }
};

} // namespace Brantel::Scripts::Systems::UpgradesSystem
