// The islands: what each one builds, keeps on its ground, earns and is called.
#pragma once

#include "engine/resources/Data.h"
#include "engine/scene/Template.h"
#include "game/Scripts/Game/Data/FoodType.h"

#include <string>
#include <vector>

namespace Zorvek::Scripts::Game {

class SkinSettings;

// A food with a count: on an island, how many of it lie about; in an unlock step, how many to collect.
class FoodsSettingsForLocation {
public:
    Game::FoodType FoodType() const { return foodType; }
    int FoodCount() const { return foodCount; }

    static void Fields(auto& self, auto field) {
        field("foodType", self.foodType);
        field("foodCount", self.foodCount);
    }

private:
    Game::FoodType foodType{};
    int foodCount = 0;
};

class LocationSettings {
public:
    const Template& LocationGameObject() const { return locationGameObject; }
    const Template& LocationPreviewGameObject() const { return locationPreviewGameObject; }
    // In this order the foods also appear in a level's result.
    const std::vector<Game::FoodsSettingsForLocation>& FoodsSettingsForLocation() const {
        return foodsSettingsForLocation;
    }
    // The skin earned on this island, or null.
    Game::SkinSettings* SkinSettings() const { return skinSettings; }
    const std::string& LocationName() const { return locationName; }
    int EnemiesCount() const { return enemiesCount; }

    // The resource path of the island's skin as the tuning writes it; empty when it has none.
    const std::string& SkinSettingsPath() const { return skinSettingsPath; }
    // Finds the skin by its path among the loaded ones. A path that names none is damaged content.
    void ResolveSkin(std::vector<Game::SkinSettings>& skins);

    static void Fields(auto& self, auto field) {
        field("locationGameObject", self.locationGameObject);
        field("locationPreviewGameObject", self.locationPreviewGameObject);
        field("foodsSettingsForLocation", self.foodsSettingsForLocation);
        field("skinSettings", self.skinSettingsPath);
        field("locationName", self.locationName);
        field("enemiesCount", self.enemiesCount);
    }

private:
    Template locationGameObject;
    Template locationPreviewGameObject;
    std::vector<Game::FoodsSettingsForLocation> foodsSettingsForLocation;
    std::string skinSettingsPath;
    Game::SkinSettings* skinSettings = nullptr;
    std::string locationName;
    int enemiesCount = 0;
};

// The islands in play order: the index in this list is the island's index everywhere.
class LocationsSettings {
public:
    const std::vector<LocationSettings>& Locations() const { return locations; }

    static void Fields(auto& self, auto field) { field("locations", self.locations); }

private:
    std::vector<LocationSettings> locations;
};

} // namespace Zorvek::Scripts::Game
