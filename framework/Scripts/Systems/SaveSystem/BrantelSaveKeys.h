// The framework's own save keys.
#pragma once

#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::SaveSystem::BrantelSaveKeys {

// These names are how stored progress is found again: after a change to one, the old value is no
// longer read.
constexpr const char* Score = "RVK_S";
constexpr const char* Highscore = "RVK_H";
constexpr const char* IsMuted = "RVK_M";
constexpr const char* IsVibrationOn = "RVK_V";
constexpr const char* CurrencyAmount = "RVK_CA";
constexpr const char* CurrentRankIndex = "RVK_CRI";
constexpr const char* CurrentRankPoints = "RVK_CRP";
constexpr const char* UpgradePrefix = "RVK_UP_";
// Differs from the level prefix at the seventh character, so no upgrade's lock key can equal
// another's level key.
constexpr const char* UpgradeLockedStatePrefix = "RVK_UPLS_";
constexpr const char* LastTimeOnline = "RVK_LTO";
constexpr const char* IsFirstLaunch = "RVK_IFL";

} // namespace Brantel::Scripts::Systems::SaveSystem::BrantelSaveKeys
