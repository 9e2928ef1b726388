/*
 * Looks the fruit up by type and writes its row, leaving the picture as it was when no settings
 * are found for that type.
 */
#include "game/Scripts/UI/Event/TaskComponentPanel.h"

#include "game/Scripts/Game/Data/GameDataManager.h"

#include <string>

namespace Zorvek::Scripts::UI::Event {

void TaskComponentPanel::UpdateData(const TaskComponent& taskComponent, bool isOld) {
    if (const FoodSettings* food = GameDataManager::GetFoodSettingsByType(taskComponent.FoodType()))
        settings.fruitIcon->sprite = food->Sprite();
    // With a target of 8 and 3 collected the row reads 3/8, or 8/8 for an old task.
    const int collected = isOld ? taskComponent.Count() : taskComponent.CurrentProgressCount;
    settings.fruitsCountText->SetText(std::to_string(collected) + "/" + std::to_string(taskComponent.Count()));
}

} // namespace Zorvek::Scripts::UI::Event
