// The full-screen cover that hides the menu at launch while the consent flow runs and the first ads load. It lifts
// once consent is given and, online, both kinds of ad are ready or WaitForAdsSeconds have passed; it lifts too when
// the game runs without ads. Once lifted it never shows again in the same process.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

class LoadingScreenManager final : public Behaviour {
public:
    // Seconds of game time after consent that the cover waits for ads at most.
    static constexpr float WaitForAdsSeconds = 8;

    // Hides the cover.
    void ConsentReceived();

    // The cover has lifted once in this process.
    static bool IsDisabled() { return _isDisabled; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine WaitForConsentAndAds();

    static inline bool _isDisabled = false;
};

} // namespace Zorvek::Scripts::UI
