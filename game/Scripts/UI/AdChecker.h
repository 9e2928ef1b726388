// Turns the ad facade's rewarded-ad flag, which nobody announces, into a notice: each frame it compares the flag with
// the one it saw last and raises AdvertisingChangedState when it changed, so that panels can refresh their ad buttons.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

class AdChecker final : public Behaviour {
public:
    // Raised once for each change that an AdChecker sees; panels listen while they exist.
    static inline Signal<> AdvertisingChangedState;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool canAd = false;
};

} // namespace Zorvek::Scripts::UI
