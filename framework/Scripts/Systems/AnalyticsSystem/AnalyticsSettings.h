// Read from "Analytics System/Settings".
#pragma once

#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::AnalyticsSystem {

struct AnalyticsSettings {
    // Every record is also written to the log.
    bool debugMode = false;

    bool DebugMode() const { return debugMode; }

    static void Fields(auto& self, auto field) { field("debugMode", self.debugMode); }
};

} // namespace Brantel::Scripts::Systems::AnalyticsSystem
