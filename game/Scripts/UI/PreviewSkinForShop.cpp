/*
 * Draws one skin cell and passes its taps on to the shop. SetData stores the skin, the shop and
 * the unknown flag, then UpdateData redraws from the skin's present state, so it must run again
 * after that state changes. It settles the cases in order: unknown, owned, then locked, where
 * ShowLockedPanels picks the level or ad count. OnClick changes the selection through the shop and
 * the worn skin through GameDataManager, and does not redraw the cell itself.
 */
#include "game/Scripts/UI/PreviewSkinForShop.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/ScreenFeedback.h"
#include "game/Scripts/UI/SkinsShopManager.h"

#include <fmt/core.h>

namespace Zorvek::Scripts::UI {

namespace {

// A locked skin's icon shows through at this opacity.
constexpr float LockedIconAlpha = 0.5f;
// The pulse of a tapped owned cell, and of its icon within it.
constexpr float CellPulse = 1.1f;
// The icon sits inside the cell, so the two scales multiply: at the peak it is 1.1 x 1.12, about
// 1.23 times its usual size.
constexpr float IconPulse = 1.12f;

} // namespace

void PreviewSkinForShop::SetData(Game::SkinSettings& skinSettings, SkinsShopManager& shop, bool unknown) {
    skin = &skinSettings;
    skinsShopManager = shop;
    isUnknown = unknown;
    UpdateData();
}

void PreviewSkinForShop::UpdateData() {
    if (!skin)
        return;
    Image& icon = *settings.skinImage;
    if (isUnknown) {
        icon.sprite = settings.unknownSkin;
        ShowOutline(false);
        settings.levelPanel->Hide();
        return;
    }
    icon.sprite = skin->SkinIcon();
    if (skin->Unlocked) {
        icon.color = Colors::White;
        settings.levelPanel->Hide();
        settings.advPanel->Hide();
        settings.backGroundImage->sprite = skin->IsSelect ? settings.selected : settings.active;
        ShowOutline(skin->IsSelect);
        return;
    }
    const SkinsShopManager* shop = skinsShopManager.Get();
    // A locked cell is outlined when it is either of the shop's two selections; an owned one goes
    // by IsSelect alone.
    ShowOutline(shop && (shop->SelectedLockedSkin == skin || shop->SelectedAnySkin == skin));
    settings.backGroundImage->sprite = settings.inactive;
    icon.color = Colors::White.WithAlpha(LockedIconAlpha);
    settings.backGroundImage->Object().Show();
    ShowLockedPanels();
}

void PreviewSkinForShop::ShowLockedPanels() {
    const auto adText = [this] {
        settings.advCountText->SetText(fmt::format("{}/{}", skin->AdvCountUnlocked, skin->AvdCountForUnlock()));
    };
    const auto levelText = [this] { settings.levelText->SetText(fmt::format("LVL {}", skin->LevelIndex())); };
    const bool byLevelAndAds = skin->UnlockType() == UnlockType::LevelAndAdvertising;
    switch (skin->SkinRarityType()) {
    case SkinRarityType::Common:
        settings.levelPanel->Hide();
        settings.advPanel->Hide();
        break;
    case SkinRarityType::Rare:
    case SkinRarityType::Epic:
        if (byLevelAndAds) {
            // The two panels take turns: a skin waiting for level 7 shows "LVL 7", and once
            // LevelUnlocked is set it shows its ads instead, such as "1/3".
            settings.levelPanel->SetShown(!skin->LevelUnlocked);
            settings.advPanel->SetShown(skin->LevelUnlocked);
            adText();
        } else {
            settings.levelPanel->Hide();
            // A rare skin that is not won by level is won at random, and has no ads to count.
            const bool countsAds = skin->SkinRarityType() == SkinRarityType::Epic;
            settings.advPanel->SetShown(countsAds);
            if (countsAds)
                adText();
        }
        levelText();
        break;
    case SkinRarityType::Event:
        settings.levelPanel->Hide();
        settings.advPanel->SetShown(skin->AvailableForShop);
        if (skin->AvailableForShop)
            adText();
        break;
    default:
        Log::Error("Error?");
    }
}

void PreviewSkinForShop::ShowOutline(bool isActive) {
    settings.selectImage->Object().SetShown(isActive);
}

void PreviewSkinForShop::ShowUnlockSkinVfx() {
    ParticleSystem& burst = *settings.vfx;
    if (skin) {
        switch (skin->SkinRarityType()) {
        case SkinRarityType::Common:
            burst.startColor = settings.commonColor;
            break;
        case SkinRarityType::Rare:
            burst.startColor = settings.rareColor;
            break;
        case SkinRarityType::Epic:
            burst.startColor = settings.epicColor;
            break;
        case SkinRarityType::Event:
            burst.startColor = settings.eventColor;
            break;
        default:
            break;
        }
    }
    // Stopping first lets a burst that is still playing start again in the colour just set. A
    // rarity outside the four keeps the colour it had.
    burst.Stop();
    burst.Play();
}

void PreviewSkinForShop::OnClick() {
    ClickFeedback();
    if (isUnknown || !skin)
        return;
    SkinsShopManager* shop = skinsShopManager.Get();
    if (!shop)
        return;
    // The shop hears of the tapped skin whether it is owned or locked; the locked selection is
    // settled separately below.
    shop->SelectAnySkin(skin);
    if (skin->Unlocked) {
        Pulse(Object(), CellPulse, false);
        Pulse(settings.skinImage->Object(), IconPulse, false);
        GameDataManager::ChangeSkin(*skin);
        shop->SelectLockedSkin(nullptr);
    } else {
        // A skin won at random can't be earned by choosing it, so tapping one clears the locked
        // selection instead of leaving an earlier skin chosen.
        shop->SelectLockedSkin(skin->UnlockType() == UnlockType::Random ? nullptr : skin);
    }
}

} // namespace Zorvek::Scripts::UI
