// How long an absence has to be to count: read from "Offline System/Settings".
#pragma once

#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::OfflineSystem {

struct OfflineSettings {
    // Seconds away from which the offline threshold counts as passed.
    int minDeltaSeconds = 3600;
    // Seconds away that count as a full rate of 1.
    int maxDeltaSeconds = 86400;

    int MinDeltaSeconds() const { return minDeltaSeconds; }
    int MaxDeltaSeconds() const { return maxDeltaSeconds; }

    static void Fields(auto& self, auto field) {
        field("minDeltaSeconds", self.minDeltaSeconds);
        field("maxDeltaSeconds", self.maxDeltaSeconds);
    }
};

} // namespace Brantel::Scripts::Systems::OfflineSystem
