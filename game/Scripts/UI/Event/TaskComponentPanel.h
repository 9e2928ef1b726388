// One row of an event task's block: the fruit's picture and how many of it are collected of how many.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "game/Scripts/UI/Event/EventTask.h"

namespace Zorvek::Scripts::UI::Event {

class TaskComponentPanel final : public Behaviour {
public:
    struct Settings {
        Required<Image> fruitIcon;
        Required<Label> fruitsCountText;
    };

    explicit TaskComponentPanel(const Settings& settings) : settings(settings) {}

    // A completed task's row always reads full.
    void UpdateData(const TaskComponent& taskComponent, bool isOld);

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::UI::Event
