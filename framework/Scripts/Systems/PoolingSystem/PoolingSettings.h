// The pools filled at launch, read from "Pooling System/Settings".
#pragma once

#include "engine/scene/Template.h"
#include "framework/Brantel.h"

#include <vector>

namespace Brantel::Scripts::Systems::PoolingSystem {

struct PoolSettings {
    Template original;
    // Copies made at launch.
    int amount = 0;

    const Template& Original() const { return original; }
    void SetOriginal(Template template_) { original = std::move(template_); }
    int Amount() const { return amount; }

    // `self` is deduced, so one list of fields serves both const and mutable settings.
    static void Fields(auto& self, auto field) {
        field("original", self.original);
        field("amount", self.amount);
    }
};

struct PoolingSettings {
    // Entries are handed to AddPool in turn, and two with the same template share one pool:
    // amounts of 10 and 5 leave 15 copies waiting there.
    std::vector<PoolSettings> poolsSettings;

    const std::vector<PoolSettings>& PoolsSettings() const { return poolsSettings; }

    static void Fields(auto& self, auto field) { field("poolsSettings", self.poolsSettings); }
};

} // namespace Brantel::Scripts::Systems::PoolingSystem
