// The advertising system's companion: it runs the waits before an ad is loaded again.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::AdvertisingSystem {

class AdvertisingManagerBehaviour : public Behaviour {
public:
    void Initialize(Action<> interstitialLoadAction, Action<> rewardedAdLoadAction);

    // Each waits that long in game time, or for the next frame when it is 0, and then loads once.
    void LoadInterstitialWithDelay(float delay);
    void LoadRewardedAdWithDelay(float delay);

private:
    static Routine LoadWithDelay(float delay, Action<> load);

    Action<> interstitialLoad;
    Action<> rewardedAdLoad;
};

} // namespace Brantel::Scripts::Systems::AdvertisingSystem
