// What it takes to open each next island: step i opens island i + 1 while island i is the highest open.
#pragma once

#include "game/Scripts/Game/Data/LocationsSettings.h"

namespace Zorvek::Scripts::Game {

// One unlock step: every target has to be met.
class UnlockSettings {
public:
    const std::vector<FoodsSettingsForLocation>& FoodsSettingsForOpenLocation() const {
        return foodsSettingsForOpenLocation;
    }

    static void Fields(auto& self, auto field) {
        field("foodsSettingsForOpenLocation", self.foodsSettingsForOpenLocation);
    }

private:
    std::vector<FoodsSettingsForLocation> foodsSettingsForOpenLocation;
};

class UnlockNewLocationSettings {
public:
    const std::vector<Game::UnlockSettings>& UnlockSettings() const { return unlockSettings; }

    static void Fields(auto& self, auto field) { field("unlockSettings", self.unlockSettings); }

private:
    std::vector<Game::UnlockSettings> unlockSettings;
};

} // namespace Zorvek::Scripts::Game
