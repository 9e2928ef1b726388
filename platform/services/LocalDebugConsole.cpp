/*
 * Keeps the option containers and builds a fresh panel from them at each opening. The key listener
 * and the panel both hang under the persistent root, not under this object, so the destructor has
 * to take them down itself.
 */
#include "platform/services/LocalDebugConsole.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Engine::Services {

LocalDebugConsole::~LocalDebugConsole() {
    if (key)
        key->Forget();
    Close();
}

void LocalDebugConsole::AddOptionContainer(std::vector<DebugOption> options) {
    Log::Info("Debug console: {} options added; F1 opens the console", options.size());
    containers.push_back(std::move(options));
    if (!key)
        key = Scenes::PersistentRoot().AddChild(LocalDebugConsoleKey::ObjectName).Add<LocalDebugConsoleKey>(*this);
}

bool LocalDebugConsole::IsOpen() const {
    // A panel already doomed counts as closed, so Open can build a new one in the same frame.
    return panel && !panel->Object().IsDoomed();
}

void LocalDebugConsole::Open() {
    if (IsOpen())
        return;
    panel = Scenes::PersistentRoot()
                .AddChild(LocalDebugPanel::ObjectName)
                .Add<LocalDebugPanel>(LocalDebugPanel::Group(containers));
}

void LocalDebugConsole::Close() {
    if (IsOpen())
        panel->Close();
}

void LocalDebugConsole::Toggle() {
    if (IsOpen())
        Close();
    else
        Open();
}

} // namespace Engine::Services
