// The debug console on a desktop, which has no panel for it: each option it is given is one line in the log.
#pragma once

#include "engine/services/DebugConsole.h"

namespace Engine::Services {

class LoggedDebugConsole final : public DebugConsole {
public:
    void AddOptionContainer(std::vector<DebugOption> options) override;
};

} // namespace Engine::Services
