/*
 * Presents the skin of the last opened location and lets the player earn it by watching ads.
 * Opening hides the menu's interface, dresses the panel by rarity and starts the delay before the
 * continue button; hiding brings the interface back. A rewarded ad returns to UnlockAdvSkin, which
 * counts it and, at the needed count, unlocks the skin and switches to it. The methods look the
 * skin up anew through Skin and keep no pointer to it between calls.
 */
#include "game/Scripts/UI/OpenSkinPanel.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/Events/GameplayEvents.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/AdChecker.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/PreviewSkinPanel.h"
#include "game/Scripts/UI/ScreenFeedback.h"
#include "game/Scripts/UI/UIMenuManager.h"

#include <fmt/format.h>

namespace Zorvek::Scripts::UI {

namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Brantel::Scripts::Systems::AnalyticsSystem::AnalyticsManager;
using Brantel::Scripts::Systems::AnalyticsSystem::Events::SkinUnlockEvent;
using Brantel::Scripts::Systems::AudioSystem::AudioManager;
using Brantel::Scripts::Systems::VibrationSystem::VibrationManager;

} // namespace

// Gives null when LastOpenLocationIndex lies outside the list, so callers test the result. The
// range check comes before the cast, which would turn -1 into a huge index.
Game::SkinSettings* OpenSkinPanel::Skin() {
    const int index = GameDataManager::LastOpenLocationIndex;
    const auto& locations = GameDataManager::Locations;
    if (index < 0 || index >= static_cast<int>(locations.size()))
        return nullptr;
    return locations[static_cast<std::size_t>(index)].SkinSettings();
}

void OpenSkinPanel::OnCreate() {
    AdChecker::AdvertisingChangedState.Add(this, &OpenSkinPanel::AdCheck);
}

void OpenSkinPanel::OnDestroy() {
    AdChecker::AdvertisingChangedState.Remove(this, &OpenSkinPanel::AdCheck);
}

void OpenSkinPanel::OnEnable() {
    AudioManager::PlaySfx(GameDataManager::AudioUnlockNewSkin, 1);
    VibrationManager::Vibrate(HapticPreset::Success);
    if (uiMenuManager)
        uiMenuManager->HideUI();
    // Refreshed at each opening, since the last opened location, and with it the skin and its
    // count, may be another one by now.
    UpdateButtons();
    if (Game::SkinSettings* skin = Skin())
        LoadLook(*skin);
    else
        Log::Error("Error?");
    settings.previewSkinPanel->Show();
    settings.continueButton->Hide();
    settings.tapText->Object().Hide();
    // A routine of this object: it stops by itself when the panel is hidden.
    StartRoutine(ContinueAfterDelay());
}

void OpenSkinPanel::OnDisable() {
    if (uiMenuManager)
        uiMenuManager->ShowUI();
    if (SceneObject* preview = settings.previewSkinPanel.Get())
        preview->Hide();
}

Routine OpenSkinPanel::ContinueAfterDelay() {
    // Real seconds, so the wait passes even with the game's time scale at 0.
    co_await RealSeconds(ContinueDelay);
    ShowContinueButton();
}

void OpenSkinPanel::ShowContinueButton() {
    settings.continueButton->Show();
    Label& tapText = *settings.tapText;
    tapText.Object().Show();
    // Set to clear each time, because an earlier fade leaves the label at full alpha and the new
    // one would have nothing to do.
    tapText.color = {1, 1, 1, 0};
    Tweens::Fade(tapText, 1, TapTextFadeSeconds);
}

void OpenSkinPanel::LoadLook(Game::SkinSettings& skin) {
    // These starting values remain for a rarity outside the three cases: a black glow and a
    // default gradient.
    Color glow = Colors::Black;
    Gradient gradient;
    switch (skin.SkinRarityType()) {
    case SkinRarityType::Epic:
        gradient = settings.vfxEpicColor;
        glow = settings.glowEpicColor;
        break;
    case SkinRarityType::Rare:
        gradient = settings.vfxRareColor;
        glow = settings.glowRareColor;
        break;
    case SkinRarityType::Common:
        gradient = settings.vfxCommonColor;
        glow = settings.glowCommonColor;
        break;
    default:
        break;
    }
    // The alpha comes from GlowAlpha; the one stored with the rarity's colour is not used.
    settings.glowImage->color = {glow.r, glow.g, glow.b, GlowAlpha};
    ParticleSystem& vfx = *settings.vfx;
    vfx.colorOverLifetime = gradient;
    vfx.Simulate(Random::Range(VfxWarmMin, VfxWarmMax));
    ShowRarity(skin);
    // In its own colours: a prize is never shown locked.
    PreviewSkinPanel::UpdatePreviewSkinAction(skin, false);
}

void OpenSkinPanel::ShowRarity(const Game::SkinSettings& skin) {
    if (Label* rarity = settings.rarityText.Get())
        rarity->SetText(ToUpper(NameOf(skin.SkinRarityType())));
}

void OpenSkinPanel::AdCheck() {
    UpdateButtons();
}

void OpenSkinPanel::UpdateButtons() {
    const bool canWatch = !advActivated && AdvertisingManager::IsRewardedAdAvailable();
    settings.activeAdvButton->SetShown(canWatch);
    settings.inactiveAdvButton->SetShown(!canWatch);
    // Without a skin the count labels keep their last text, while the buttons are still set.
    if (const Game::SkinSettings* skin = Skin()) {
        const std::string count = fmt::format("{}/{}", skin->AdvCountUnlocked, skin->AvdCountForUnlock());
        for (const Ref<Label>& label : settings.advCountTexts) {
            if (label)
                label->SetText(count);
        }
    }
}

void OpenSkinPanel::OnUnlockSkinForAdv() {
    // The usable look may still be up for the frame in which the ad stopped being ready.
    if (advActivated)
        return;
    ClickFeedback();
    DeactivateTouchManager::DeactivateTouch();
    AdvertisingManager::ShowRewardedAd(AdPlacement, {this, &OpenSkinPanel::UnlockAdvSkin});
}

void OpenSkinPanel::UnlockAdvSkin(bool success) {
    // Touch comes back before the result is looked at, so an ad broken off does not leave the
    // screen blocked.
    DeactivateTouchManager::ActivateTouch();
    if (!success)
        return;
    advActivated = true;
    // Greyed at once, so that the same panel never asks for a second ad.
    UpdateButtons();
    Game::SkinSettings* skin = Skin();
    if (!skin)
        return;
    skin->UnlockAdv();
    // Drawn a second time because the labels read AdvCountUnlocked, and the first drawing came
    // before UnlockAdv.
    UpdateButtons();
    // With 3 ads needed and 2 counted, the panel stays open at 2/3; at 3 the code goes on to
    // unlock the skin.
    if (skin->AdvCountUnlocked < skin->AvdCountForUnlock())
        return;
    skin->UnlockSkin();
    SkinUnlockEvent record;
    record.SkinName = ToLower(NameOf(skin->SkinType()));
    record.SkinRarity = ToLower(NameOf(skin->SkinRarityType()));
    record.UnlockType = UnlockType;
    AnalyticsManager::SendEvent(record);
    GameDataManager::CheckSkinsUnlocked();
    GameDataManager::ChangeSkin(*skin);
    // The menu is held in a local Ref before hiding, so the check afterwards needs nothing from
    // the panel. Hiding leads to OnDisable and its ShowUI, which puts the interface back.
    const Ref<UIMenuManager> menu = uiMenuManager;
    Object().Hide();
    if (menu)
        menu->CheckAvailableRateUsPopup();
}

// Leaves the skin as it is; an ad watched on this panel was already counted in UnlockAdvSkin.
void OpenSkinPanel::OnContinueButtonClick() {
    ClickFeedback();
    const Ref<UIMenuManager> menu = uiMenuManager;
    Object().Hide();
    if (menu)
        menu->CheckAvailableRateUsPopup();
}

} // namespace Zorvek::Scripts::UI
