// The block of one event task: its title with the task's number, and a row for each fruit target.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::UI::Event {

class EventTask;
class TaskComponentPanel;

class TaskPanel final : public Behaviour {
public:
    struct Settings {
        Required<Label> taskName;
        // The parent of the rows, and the row's template (a TaskComponentPanel).
        Required<SceneObject> root;
        Template taskComponentPanelPrefab;
    };

    explicit TaskPanel(const Settings& settings) : settings(settings) {}

    // The task in hand, with its progress.
    void InitializeCurrentTask();
    // The task just completed, every target full.
    void InitializeOldTask();

    const std::vector<Ref<TaskComponentPanel>>& Rows() const { return taskComponentPanels; }

private:
    void Fill(int taskNumber, int taskIndex, bool isOld);

    Settings settings;
    std::vector<Ref<TaskComponentPanel>> taskComponentPanels;
};

} // namespace Zorvek::Scripts::UI::Event
