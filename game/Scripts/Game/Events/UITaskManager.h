// Shows the weekly event's task in hand on the event screen. Right after a task was completed it first slides the
// completed block out and the next one in, once.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Scripts/UI/Event/TaskPanel.h"

namespace Zorvek::Scripts::Game::Events {

class UITaskManager final : public Behaviour {
public:
    struct Settings {
        Required<UI::Event::TaskPanel> currentTask, oldTask;
    };

    // The blocks slide this far, in canvas units, over this many seconds.
    static constexpr float SlideDistance = 1200;
    static constexpr float SlideSeconds = 1;

    explicit UITaskManager(const Settings& settings) : settings(settings) {}

protected:
    void OnEnable() override;

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::Game::Events
