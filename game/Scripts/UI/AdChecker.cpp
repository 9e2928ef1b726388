/*
 * Polls rewarded-ad readiness and signals a change; the first reading, taken on creation, raises
 * nothing.
 */
#include "game/Scripts/UI/AdChecker.h"

#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"

namespace Zorvek::Scripts::UI {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;

void AdChecker::OnCreate() {
    canAd = AdvertisingManager::IsRewardedAdAvailable();
}

void AdChecker::OnFrame() {
    const bool available = AdvertisingManager::IsRewardedAdAvailable();
    if (available == canAd)
        return;
    // Stored before the signal goes out, so that one change is raised once.
    canAd = available;
    AdvertisingChangedState();
}

} // namespace Zorvek::Scripts::UI
