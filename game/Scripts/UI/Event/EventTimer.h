// Ends the running weekly event once its time is up, while the scene that holds it is loaded.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI::Event {

class EventTimer : public Behaviour {
public:
    void OnFrame() override;
};

} // namespace Zorvek::Scripts::UI::Event
