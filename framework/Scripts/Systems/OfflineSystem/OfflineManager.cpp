/*
 * Measures how long the player was away, from a time saved on going offline and read back on
 * return. The companion reports both moments through the two actions set in Initialize.
 * Subscribers to the signals get their call after the time is saved or the absence is worked out.
 */
#include "framework/Scripts/Systems/OfflineSystem/OfflineManager.h"

#include "framework/Scripts/Systems/BrantelCore.h"
#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "framework/Scripts/Utilities/BrantelResourcesPaths.h"
#include "framework/Scripts/Utilities/SettingsAsset.h"

#include <algorithm>

namespace Brantel::Scripts::Systems::OfflineSystem {

void OfflineManager::Initialize() {
    settings = LoadSettingsAsset<OfflineSettings>(BrantelResourcesPaths::OfflineSystemSettings);
    OfflineManagerBehaviour& behaviour = BrantelCore::InitializeManagerBehaviour<OfflineManagerBehaviour>();
    behaviour.goToOfflineAction = &ProcessGoToOfflineAction;
    behaviour.returnToOnlineAction = &CheckOfflineThreshold;
    companion = behaviour;
    // A launch counts as a return, so the absence since the last run is measured at once.
    CheckOfflineThreshold();
}

double OfflineManager::NowInSeconds() {
    return TotalSeconds(WallClock::Now() - EarliestDateTime);
}

void OfflineManager::ProcessGoToOfflineAction() {
    SaveManager::Save(BrantelSaveKeys::LastTimeOnline, NowInSeconds());
    OnGoToOffline();
}

// A clock set back measures a negative absence: its rate is 0 and it passes no threshold.
void OfflineManager::CheckOfflineThreshold() {
    const double now = NowInSeconds();
    // Without a saved time the default is now, which makes the absence 0.
    lastTimeOnline = SaveManager::Load(BrantelSaveKeys::LastTimeOnline, now);
    offlineTime = static_cast<float>(now - lastTimeOnline);
    // The flag is only ever set here; ResetLastTimeOnline clears it, so later short absences leave
    // it standing.
    if (offlineTime >= static_cast<float>(settings.MinDeltaSeconds()))
        isOfflineThresholdPassed = true;
    // With a maximum of 7200, an absence of 1800 seconds gives a rate of 0.25, and 10000 seconds
    // gives 1.
    const float maxSeconds = static_cast<float>(settings.MaxDeltaSeconds());
    // Without a positive maximum there is no scale to measure against, and nothing is owed.
    offlineTimeRate = maxSeconds > 0 ? std::clamp(offlineTime, 0.0f, maxSeconds) / maxSeconds : 0;
    OnReturnToOnline();
    if (settings.MaxDeltaSeconds() >= 1 && isOfflineThresholdPassed)
        OnOfflineThresholdPassed();
}

void OfflineManager::ResetLastTimeOnline() {
    isOfflineThresholdPassed = false;
    SaveManager::Delete(BrantelSaveKeys::LastTimeOnline);
}

} // namespace Brantel::Scripts::Systems::OfflineSystem
