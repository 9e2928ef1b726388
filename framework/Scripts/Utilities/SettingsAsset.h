// Reads a framework system's settings asset. A missing asset is no reason to stop the launch: the system says so in
// the log and runs on its defaults. A damaged one is a content error and throws.
#pragma once

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Utilities {

template <class Settings>
Settings LoadSettingsAsset(std::string_view path) {
    if (!Resources::Exists(path)) {
        Log::Warning("The settings asset \"{}\" is missing: its system runs on defaults", path);
        return Settings{};
    }
    return Resources::Load(path).As<Settings>();
}

} // namespace Brantel::Scripts::Utilities
