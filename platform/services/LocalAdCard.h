// The card a placeholder ad puts over the whole screen. An interstitial closes by itself after a while; a rewarded
// ad counts down, then pays and closes, and closed before its countdown ends it pays nothing. Either can be closed
// at any time. The card keeps the time and the rules; drawing it is the app's work: it hears OnCreated, builds the
// view under the card's object and calls Close from its close button. Time is real: the game stands still behind an
// ad.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/services/AdNetwork.h"

#include <string>

namespace Engine::Services {

class LocalAdCard final : public Behaviour {
public:
    static constexpr const char* ObjectName = "Placeholder Ad";

    // `events` outlive the card, or Forget is called first.
    LocalAdCard(AdFormat format, std::string adUnit, AdFormatEvents& events, float seconds)
        : format(format), adUnit(std::move(adUnit)), events(&events), secondsLeft(seconds) {}

    void OnCreate() override { OnCreated(*this); }
    void OnFrame() override;

    AdFormat Format() const { return format; }
    // Real seconds until the reward is paid, or until an interstitial closes; never below 0.
    float SecondsLeft() const { return secondsLeft; }
    // Leaves the screen now; a rewarded ad that has not finished its countdown pays nothing.
    void Close();
    // The ad network is going away: the card closes without a word.
    void Forget();

    static inline Signal<LocalAdCard&> OnCreated;

private:
    void Leave(bool isRewarded);

    AdFormat format;
    std::string adUnit;
    AdFormatEvents* events;
    float secondsLeft;
};

} // namespace Engine::Services
