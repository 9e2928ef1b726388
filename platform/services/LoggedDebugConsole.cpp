/*
 * Logs the options and keeps none of them; one with a press action is called a button, any other a
 * number.
 */
#include "platform/services/LoggedDebugConsole.h"

#include "engine/core/Log.h"

namespace Engine::Services {

void LoggedDebugConsole::AddOptionContainer(std::vector<DebugOption> options) {
    for (const DebugOption& option : options)
        Log::Info("Debug console: {} / {} ({})", option.category, option.label, option.press ? "button" : "number");
}

} // namespace Engine::Services
