// The badge that tells a weekly event task was completed and its block has not been shown yet.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Events {

class EventTaskNotification final : public Behaviour {
public:
    struct Settings {
        // The badge; not the object this behaviour is on, which must stay shown to look each frame.
        Required<SceneObject> notification;
    };

    explicit EventTaskNotification(const Settings& settings) : settings(settings) {}

protected:
    void OnFrame() override;

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::Game::Events
