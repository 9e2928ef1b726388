// The offline detector's companion: it hears the device leave and regain the front.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::OfflineSystem {

class OfflineManagerBehaviour : public Behaviour {
public:
    Action<> goToOfflineAction;
    Action<> returnToOnlineAction;

    // A phone reports both a focus change and a pause change on each trip to the background and back, so each action
    // runs twice for one trip.
    void OnFocus(bool hasFocus) override { hasFocus ? returnToOnlineAction() : goToOfflineAction(); }
    void OnPause(bool isPaused) override { isPaused ? goToOfflineAction() : returnToOnlineAction(); }
};

} // namespace Brantel::Scripts::Systems::OfflineSystem
