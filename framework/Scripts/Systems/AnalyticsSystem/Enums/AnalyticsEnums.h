// Names kept with the analytics system; nothing reads them yet.
#pragma once

#include "framework/Brantel.h"

#include <cstdint>

namespace Brantel::Scripts::Systems::AnalyticsSystem::Enums {

enum class AnalyticsProviders : std::uint16_t { AppMetrica = 1, AppsFlyer = 2, Tenjin = 4 };

enum class AllEvents : std::uint16_t { New = 0, LevelStartEvent = 1 };

} // namespace Brantel::Scripts::Systems::AnalyticsSystem::Enums
