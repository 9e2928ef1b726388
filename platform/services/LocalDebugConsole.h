// The debug console on a desktop: it keeps the option containers it is given, and F1 opens its panel over whatever
// scene is showing and closes it again. The panel keeps the options' order; drawing it is the app's work (see
// LocalDebugPanel).
#pragma once

#include "engine/device/Device.h"
#include "engine/services/DebugConsole.h"
#include "platform/services/LocalDebugConsoleKey.h"
#include "platform/services/LocalDebugPanel.h"

#include <vector>

namespace Engine::Services {

class LocalDebugConsole final : public DebugConsole {
public:
    static constexpr Key ToggleKey = Key::F1;

    LocalDebugConsole() = default;
    LocalDebugConsole(const LocalDebugConsole&) = delete;
    ~LocalDebugConsole() override;

    // The first container also starts listening for the key; the application must have started.
    void AddOptionContainer(std::vector<DebugOption> options) override;
    const std::vector<std::vector<DebugOption>>& Containers() const { return containers; }

    bool IsOpen() const;
    // The panel outlives scene switches; it shows the options as they are when it opens.
    void Open();
    void Close();
    void Toggle();

private:
    std::vector<std::vector<DebugOption>> containers;
    Ref<LocalDebugConsoleKey> key;
    Ref<LocalDebugPanel> panel;
};

} // namespace Engine::Services
