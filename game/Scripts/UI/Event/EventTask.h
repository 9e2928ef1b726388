// One fruit task of the weekly event: its targets, each with its saved progress.
#pragma once

#include "engine/resources/Data.h"
#include "game/Scripts/Game/Data/FoodType.h"
#include "game/Scripts/Game/Data/LocationProgress.h"

#include <string>
#include <vector>

namespace Zorvek::Scripts::UI::Event {

class TaskComponent {
public:
    Game::FoodType FoodType() const { return foodType; }
    int Count() const { return count; }
    const std::string& Key() const { return key; }

    // Fruits collected so far, 0 to Count; saved under the key.
    int CurrentProgressCount = 0;

    // Progress saved above the target, after the target was lowered, is brought down to it.
    void Initialize(std::string progressKey);
    void Reset();
    // Adds what still fits of the fruits, saves, and gives what was added.
    int UpdateProgress(int foodCount);

    static void Fields(auto& self, auto field) {
        field("foodType", self.foodType);
        field("count", self.count);
    }

private:
    Game::FoodType foodType{};
    int count = 0;
    std::string key;
};

class EventTask {
public:
    const std::vector<TaskComponent>& TaskComponents() const { return taskComponents; }
    // The asset's own name, which begins its components' keys.
    const std::string& Name() const { return name; }

    void Initialize(std::string assetName);
    void Reset();
    // Credits a finished match: each target takes from the match's whole count of its fruit. Gives the fruits added
    // over all targets.
    int UpdateProgress(const Game::LocationProgress& locationProgress);
    bool IsComplete() const;

    static void Fields(auto& self, auto field) { field("taskComponents", self.taskComponents); }

private:
    std::vector<TaskComponent> taskComponents;
    std::string name;
};

} // namespace Zorvek::Scripts::UI::Event
