/*
 * Covers each loaded scene with a black image and fades it by tweening its transparency.
 * Initialize subscribes to scene loading, so it has to run before the first scene loads for that
 * one to be covered too. Each load then builds a fresh image on the first canvas found and, if the
 * settings ask for it, starts a fade out.
 */
#include "framework/Scripts/Systems/FadeGameSystem/FadeGameManager.h"

#include "engine/canvas/Graphics.h"
#include "engine/scene/Scenes.h"
#include "framework/Scripts/Utilities/BrantelResourcesPaths.h"
#include "framework/Scripts/Utilities/CustomExtensions.h"
#include "framework/Scripts/Utilities/SettingsAsset.h"

namespace Brantel::Scripts::Systems::FadeGameSystem {

using Utilities::CustomExtensions::SetTransparency;

constexpr Color Black = Color::Rgb(0x000000);

void FadeGameManager::Initialize() {
    InitData();
}

void FadeGameManager::InitData() {
    Scenes::OnLoaded.Add(&SceneLoaded);
    settings = LoadSettingsAsset<GameFadeSettings>(BrantelResourcesPaths::GameFadeSystemSettings);
    fadeOutSceneOpen = settings.AutoFadeOut();
    fadeDurationAnim = settings.FadeDuration();
    fadeEase = settings.FadeEase();
}

void FadeGameManager::SceneLoaded(int) {
    InstantiateFadeImage();
}

void FadeGameManager::InstantiateFadeImage() {
    const std::vector<Canvas*> canvases = Scenes::Root().GetAllInChildren<Canvas>();
    if (canvases.empty())
        return;
    // An image that is still alive from an earlier load goes first, so that no second one is left
    // behind without a reference.
    if (fadeImage)
        fadeImage->Object().Destroy();
    // Added last, so it lies over everything else on the canvas.
    SceneObject& object = AddWidget(canvases.front()->Object(), FadeImageName, {.anchor = Anchor::Stretch});
    Image& image = object.Add<Image>(Sprite{}, Black);
    // While it shows, nothing under it can be pressed.
    image.blocksTouches = true;
    fadeImage = image;
    // The image is created opaque and blocks touches. Hiding it here keeps a scene without the
    // automatic fade visible and usable.
    DisableFadeImage();
    if (fadeOutSceneOpen)
        StartGameFade(FadeType::FadeOut);
}

void FadeGameManager::StartGameFade(FadeType fadeType) {
    if (!fadeImage)
        return;
    fadeImage->Object().Show();
    if (fadeType == FadeType::FadeOut)
        StartFadeOut();
    else
        StartFadeIn();
}

void FadeGameManager::DisableFadeImage() {
    if (!fadeImage)
        return;
    SetTransparency(*fadeImage, 0);
    fadeImage->Object().Hide();
}

void FadeGameManager::StartFadeOut() {
    // A fade still running would go on changing the same transparency against the new one.
    Tweens::Kill(*fadeImage);
    SetTransparency(*fadeImage, 1);
    Tweens::Fade(*fadeImage, 0, fadeDurationAnim).SetEase(fadeEase).InRealTime().OnComplete([] {
        OnFadeComplete(FadeType::FadeOut);
        DisableFadeImage();
    });
}

void FadeGameManager::StartFadeIn() {
    Tweens::Kill(*fadeImage);
    SetTransparency(*fadeImage, 0);
    // Nothing hides the image at the end of this fade: it stays black and keeps blocking touches
    // until a fade out, DisableFadeImage or the next scene's image.
    Tweens::Fade(*fadeImage, 1, fadeDurationAnim).SetEase(fadeEase).InRealTime().OnComplete([] {
        OnFadeComplete(FadeType::FadeIn);
    });
}

} // namespace Brantel::Scripts::Systems::FadeGameSystem
