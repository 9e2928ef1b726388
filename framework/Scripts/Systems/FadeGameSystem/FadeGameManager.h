// A full-screen black image over each scene's interface, laid on right after the scene loads and, when the settings
// say so, faded out, so that every scene, the first one too, comes up from black. It can also fade to black and back
// on request. The fades run in real time, so a scene that starts paused still comes up.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/core/Signal.h"
#include "framework/Brantel.h"
#include "framework/Scripts/Systems/FadeGameSystem/GameFadeSettings.h"

namespace Brantel::Scripts::Systems::FadeGameSystem {

enum class FadeType {
    FadeIn = 0,  // to black
    FadeOut = 1, // from black
};

class FadeGameManager {
public:
    static constexpr const char* FadeImageName = "FadeImage";

    static void Initialize();
    static void InitData();

    // Shows the fade image and fades it. Does nothing in a scene that has no fade image.
    static void StartGameFade(FadeType fadeType);
    // Leaves the image transparent and hidden.
    static void DisableFadeImage();

    // The current scene's fade image; empty in a scene without a canvas.
    static Ref<Image> FadeImage() { return fadeImage; }

    // At the end of each fade, before a fade out hides the image.
    static inline Signal<FadeType> OnFadeComplete;

private:
    static void SceneLoaded(int buildIndex);
    static void InstantiateFadeImage();
    static void StartFadeOut();
    static void StartFadeIn();

    static inline Ref<Image> fadeImage;
    static inline Ease fadeEase = Ease::Linear;
    static inline float fadeDurationAnim = 1;
    static inline bool fadeOutSceneOpen = true;
    static inline GameFadeSettings settings;
};

} // namespace Brantel::Scripts::Systems::FadeGameSystem
