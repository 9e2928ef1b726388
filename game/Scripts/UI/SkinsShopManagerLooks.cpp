#include "game/Scripts/UI/PreviewSkinPanel.h"
#include "game/Scripts/UI/SkinsShopManager.h"

#include <algorithm>

namespace Zorvek::Scripts::UI {

namespace {

void AddTime(std::vector<float>& times, float time) {
    if (std::ranges::find(times, time) == times.end())
        times.push_back(time);
}

} // namespace

void SkinsShopManager::UpdatePreviewSkinPanel() {
    if (!SelectedAnySkin)
        return;
    PreviewSkinPanel::UpdatePreviewSkinAction(*SelectedAnySkin, true);

    const Gradient* toGradient = &settings.commonColor;
    Color toGlow = settings.commonGlowColor;
    switch (SelectedAnySkin->SkinRarityType()) {
    case SkinRarityType::Rare:
        toGradient = &settings.rareColor;
        toGlow = settings.rareGlowColor;
        break;
    case SkinRarityType::Epic:
        toGradient = &settings.epicColor;
        toGlow = settings.epicGlowColor;
        break;
    case SkinRarityType::Event:
        toGradient = &settings.eventColor;
        toGlow = settings.eventGlowColor;
        break;
    default:
        break;
    }
    toGlow = toGlow.WithAlpha(GlowAlpha);
    const Gradient fromGradient = settings.lightVfx->colorOverLifetime;
    const Color fromGlow = settings.glowImage->color;
    const Gradient target = *toGradient;

    virtualTweenForGradient.Kill();
    virtualTweenForGradient =
        Tweens::Value(*this, 0, 1, ColourFadeSeconds, [this, fromGradient, target, fromGlow, toGlow](float value) {
            const float v = std::clamp(value, 0.0f, 1.0f);
            settings.lightVfx->colorOverLifetime = LerpGradient(fromGradient, target, v, false, false);
            settings.glowImage->color = fromGlow + (toGlow - fromGlow) * v;
        }).OnComplete({this, [this, target, toGlow] {
                           settings.lightVfx->colorOverLifetime = target;
                           settings.glowImage->color = toGlow;
                       }});
}

Gradient SkinsShopManager::LerpGradient(const Gradient& a, const Gradient& b, float t, bool noAlpha, bool noColor) {
    std::vector<float> times;
    if (!noColor) {
        for (const auto& key : a.colorKeys)
            AddTime(times, key.time);
        for (const auto& key : b.colorKeys)
            AddTime(times, key.time);
    }
    if (!noAlpha) {
        for (const auto& key : a.alphaKeys)
            AddTime(times, key.time);
        for (const auto& key : b.alphaKeys)
            AddTime(times, key.time);
    }
    t = std::clamp(t, 0.0f, 1.0f);
    Gradient blend;
    for (float time : times) {
        const Color from = a.Evaluate(time);
        const Color to = b.Evaluate(time);
        const Color mixed = from + (to - from) * t;
        blend.colorKeys.push_back({time, mixed.WithAlpha(1)});
        blend.alphaKeys.push_back({time, mixed.a});
    }
    // Keys are read in rising order of time.
    std::ranges::sort(blend.colorKeys, {}, &Keyframe<Color>::time);
    std::ranges::sort(blend.alphaKeys, {}, &Keyframe<float>::time);
    return blend;
}

} // namespace Zorvek::Scripts::UI
