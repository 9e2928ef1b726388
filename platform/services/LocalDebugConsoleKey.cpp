#include "platform/services/LocalDebugConsoleKey.h"

#include "engine/input/Input.h"
#include "platform/services/LocalDebugConsole.h"

namespace Engine::Services {

void LocalDebugConsoleKey::OnFrame() {
    const Key key = LocalDebugConsole::ToggleKey;
    // A repeat comes while the key is still held from the frame before.
    if (console && Input::WasPressed(key) && !wasHeld)
        console->Toggle();
    wasHeld = Input::IsHeld(key);
}

void LocalDebugConsoleKey::Forget() {
    console = nullptr;
    Object().Destroy();
}

} // namespace Engine::Services
