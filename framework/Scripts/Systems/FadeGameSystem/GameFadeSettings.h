// How each scene comes up from black: read from "Game Fade System/Settings".
#pragma once

#include "engine/math/Ease.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::FadeGameSystem {

struct GameFadeSettings {
    // Fade out from black by itself after every scene load.
    bool autoFadeOut = true;
    Ease fadeEase = Ease::Linear;
    // Seconds of real time, one way.
    float fadeDuration = 1;

    bool AutoFadeOut() const { return autoFadeOut; }
    Ease FadeEase() const { return fadeEase; }
    float FadeDuration() const { return fadeDuration; }

    static void Fields(auto& self, auto field) {
        field("autoFadeOut", self.autoFadeOut);
        field("fadeEase", self.fadeEase);
        field("fadeDuration", self.fadeDuration);
    }
};

} // namespace Brantel::Scripts::Systems::FadeGameSystem
