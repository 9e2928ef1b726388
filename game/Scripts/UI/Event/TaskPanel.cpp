/*
 * Rebuilds the block from EventManager's task list on every fill. Both public entry points go
 * through Fill, which writes the title, drops the old rows and then makes one row for each
 * component of the chosen task.
 */
#include "game/Scripts/UI/Event/TaskPanel.h"

#include "engine/core/Log.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/UI/Event/TaskComponentPanel.h"

#include <string>

namespace Zorvek::Scripts::UI::Event {

void TaskPanel::InitializeCurrentTask() {
    Fill(EventManager::TaskCounter, EventManager::CurrentTaskIndex, false);
}

// TaskCounter numbers the task in hand, so the completed one is one lower: at counter 4 the title
// reads Task 3.
void TaskPanel::InitializeOldTask() {
    Fill(EventManager::TaskCounter - 1, EventManager::OldTaskIndex, true);
}

void TaskPanel::Fill(int taskNumber, int taskIndex, bool isOld) {
    settings.taskName->SetText("Task " + std::to_string(taskNumber) + ":");
    for (const Ref<TaskComponentPanel>& row : taskComponentPanels) {
        // Hidden at once, so that the layout leaves it out before it goes at the end of the frame.
        if (row) {
            row->Object().Hide();
            row->Object().Destroy();
        }
    }
    taskComponentPanels.clear();
    // An index outside the list leaves the title with no rows. The test comes before the cast,
    // which would turn a negative index into a huge one.
    if (taskIndex < 0 || taskIndex >= static_cast<int>(EventManager::Tasks.size())) {
        Log::Error("Error?");
        return;
    }
    for (const TaskComponent& component : EventManager::Tasks[static_cast<std::size_t>(taskIndex)].TaskComponents()) {
        auto& row = Instantiate<TaskComponentPanel>(settings.taskComponentPanelPrefab, {.parent = *settings.root});
        row.UpdateData(component, isOld);
        taskComponentPanels.emplace_back(row);
    }
}

} // namespace Zorvek::Scripts::UI::Event
