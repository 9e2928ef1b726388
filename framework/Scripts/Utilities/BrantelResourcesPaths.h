// Where the framework's settings assets lie among the resources.
#pragma once

#include "framework/Brantel.h"

namespace Brantel::Scripts::Utilities::BrantelResourcesPaths {

constexpr const char* PoolingSystemSettings = "Pooling System/Settings";
constexpr const char* UpgradesSystemSettings = "Upgrades System/Settings";
constexpr const char* GameCurrencySystemSettings = "Game Currency System/Settings";
constexpr const char* OfflineSystemSettings = "Offline System/Settings";
constexpr const char* AdvertisingSystemSettings = "Advertising System/Settings";
constexpr const char* GameFadeSystemSettings = "Game Fade System/Settings";
constexpr const char* AnalyticsSystemSettings = "Analytics System/Settings";
// A folder: every asset in it is one rank.
constexpr const char* RankingSystem = "Ranking System";
// A folder: every asset in it is one upgrade.
constexpr const char* UpgradesSystem = "Upgrades System/Upgrades";
constexpr const char* AppMetrica = "AppMetrica";

} // namespace Brantel::Scripts::Utilities::BrantelResourcesPaths
