/*
 * Keeps one load action per ad format and runs a copy of it after a wait; Initialize must come
 * first, since each routine takes its copy when it starts.
 */
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManagerBehaviour.h"

namespace Brantel::Scripts::Systems::AdvertisingSystem {

void AdvertisingManagerBehaviour::Initialize(Action<> interstitialLoadAction, Action<> rewardedAdLoadAction) {
    interstitialLoad = std::move(interstitialLoadAction);
    rewardedAdLoad = std::move(rewardedAdLoadAction);
}

void AdvertisingManagerBehaviour::LoadInterstitialWithDelay(float delay) {
    StartRoutine(LoadWithDelay(delay, interstitialLoad));
}

void AdvertisingManagerBehaviour::LoadRewardedAdWithDelay(float delay) {
    StartRoutine(LoadWithDelay(delay, rewardedAdLoad));
}

Routine AdvertisingManagerBehaviour::LoadWithDelay(float delay, Action<> load) {
    // Even without a delay the load waits a frame, so it never runs inside the caller.
    if (delay > 0)
        co_await Seconds(delay);
    else
        co_await NextFrame();
    load();
}

} // namespace Brantel::Scripts::Systems::AdvertisingSystem
