// The input module's companion: it has the input checked once a frame.
#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::InputSystem {

class InputManagerBehaviour : public Behaviour {
public:
    void OnFrame() override;
};

} // namespace Brantel::Scripts::Systems::InputSystem
