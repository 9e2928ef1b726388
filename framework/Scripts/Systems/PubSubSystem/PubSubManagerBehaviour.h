// The bus's companion: it runs the routines that wait for a message type to be announced.
#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Brantel.h"

#include <typeindex>
#include <unordered_map>

namespace Brantel::Scripts::Systems::PubSubSystem {

class PubSubManagerBehaviour : public Behaviour {
public:
    template <class T>
    RoutineHandle RegisterListener() {
        ++events[typeid(T)];
        return StartRoutine(WaitForEvent(typeid(T)));
    }

    template <class T>
    void PublishEvent() {
        if (const auto found = events.find(typeid(T)); found != events.end())
            found->second = 0;
    }

private:
    Routine WaitForEvent(std::type_index type);

    // How many routines wait for each type.
    std::unordered_map<std::type_index, int> events;
};

} // namespace Brantel::Scripts::Systems::PubSubSystem
