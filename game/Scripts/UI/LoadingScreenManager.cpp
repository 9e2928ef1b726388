/*
 * Runs one routine that waits for consent, then for ads, and then hides the cover. The outcome is
 * kept in a static flag, so a later cover object finds it set and hides itself in OnCreate.
 */
#include "game/Scripts/UI/LoadingScreenManager.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"

namespace Zorvek::Scripts::UI {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;

// A menu after the first lifts its cover before it is ever drawn.
void LoadingScreenManager::OnCreate() {
    if (_isDisabled)
        ConsentReceived();
}

void LoadingScreenManager::OnStart() {
    StartRoutine(WaitForConsentAndAds());
}

void LoadingScreenManager::ConsentReceived() {
    Object().Hide();
}

Routine LoadingScreenManager::WaitForConsentAndAds() {
    if (_isDisabled) {
        ConsentReceived();
        co_return;
    }
    const Until decided(
        [] { return AdvertisingManager::HasUserPassedConsentDialogs() || AdvertisingManager::IsOff(); });
    co_await decided;
    // Without a network no ad can arrive, so an offline launch goes on as soon as consent is
    // settled.
    if (!AdvertisingManager::IsOff() && Device::Current().IsNetworkReachable()) {
        // Taken after the consent wait, so time spent in the dialogs does not count: consent at
        // second 12 gives a deadline of 20.
        const double deadline = Time::Now() + WaitForAdsSeconds;
        const Until loaded([deadline] {
            return Time::Now() > deadline ||
                   (AdvertisingManager::IsInterstitialAdAvailable() && AdvertisingManager::IsRewardedAdAvailable());
        });
        co_await loaded;
    }
    // Before hiding, which stops this routine at its next wait.
    _isDisabled = true;
    ConsentReceived();
}

} // namespace Zorvek::Scripts::UI
