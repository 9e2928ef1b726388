/*
 * Tracks a task's targets and writes each count to the save whenever it is reset or credited.
 * Initialize has to run first, because it builds the save keys that Reset and UpdateProgress write
 * under. A match's fruits pass from EventTask to each target of the same type, which takes only
 * what it still lacks.
 */
#include "game/Scripts/UI/Event/EventTask.h"

#include "engine/core/Log.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"

#include <algorithm>

namespace Zorvek::Scripts::UI::Event {

void TaskComponent::Initialize(std::string progressKey) {
    key = std::move(progressKey);
    CurrentProgressCount = SaveManager::Load(key, 0);
    if (CurrentProgressCount > count || CurrentProgressCount < 0) {
        const int fitted = std::clamp(CurrentProgressCount, 0, std::max(count, 0));
        Log::Warning("{} was {}, outside its target of {}; it is now {}", key, CurrentProgressCount, count, fitted);
        CurrentProgressCount = fitted;
        SaveManager::Save(key, CurrentProgressCount);
    }
}

void TaskComponent::Reset() {
    CurrentProgressCount = 0;
    SaveManager::Save(key, CurrentProgressCount);
}

int TaskComponent::UpdateProgress(int foodCount) {
    // With a target of 10 and 8 collected, 5 fruits add 2 and 2 is returned; a negative count adds
    // nothing.
    const int added = foodCount < 0 ? 0 : std::min(foodCount, count - CurrentProgressCount);
    CurrentProgressCount += added;
    SaveManager::Save(key, CurrentProgressCount);
    return added;
}

void EventTask::Initialize(std::string assetName) {
    name = std::move(assetName);
    // The key holds the target's position, so reordering the targets in the data would hand saved
    // progress to a different one.
    for (std::size_t index = 0; index < taskComponents.size(); ++index)
        taskComponents[index].Initialize(name + "TaskComponent" + std::to_string(index));
}

void EventTask::Reset() {
    for (TaskComponent& component : taskComponents)
        component.Reset();
}

int EventTask::UpdateProgress(const Game::LocationProgress& locationProgress) {
    // The two lists are read as pairs, so entries beyond the shorter one are ignored.
    const std::size_t entries = std::min(locationProgress.FoodTypes.size(), locationProgress.FoodsCount.size());
    int sum = 0;
    for (TaskComponent& component : taskComponents) {
        for (std::size_t entry = 0; entry < entries; ++entry) {
            if (locationProgress.FoodTypes[entry] == component.FoodType())
                sum += component.UpdateProgress(locationProgress.FoodsCount[entry]);
        }
    }
    return sum;
}

bool EventTask::IsComplete() const {
    // Equality is enough because progress is capped at the target; a task without targets counts
    // as complete.
    return std::ranges::all_of(taskComponents, [](const TaskComponent& component) {
        return component.CurrentProgressCount == component.Count();
    });
}

} // namespace Zorvek::Scripts::UI::Event
