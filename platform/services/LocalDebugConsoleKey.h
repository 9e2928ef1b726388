// Listens for the key that opens and closes the desktop's debug console. A key held down opens or closes it once,
// however often the keyboard repeats it.
#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine::Services {

class LocalDebugConsole;

class LocalDebugConsoleKey final : public Behaviour {
public:
    static constexpr const char* ObjectName = "Debug Console Key";

    // The console outlives this, or Forget is called first.
    explicit LocalDebugConsoleKey(LocalDebugConsole& console) : console(&console) {}

    void OnFrame() override;
    // The console is going away.
    void Forget();

private:
    LocalDebugConsole* console;
    bool wasHeld = false;
};

} // namespace Engine::Services
