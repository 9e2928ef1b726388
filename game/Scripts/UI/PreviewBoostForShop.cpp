/*
 * Runs one boost cell from the ad offer to the end of the countdown. SetData ties the cell to a
 * boost and its panel, and must come first: until then the drawing, the countdown and the tap do
 * nothing useful. UpdatePanel redraws from the boost's live state and the game's current boost. A
 * tap that passes its checks requests a rewarded ad, whose result arrives in AdvertisingComplete
 * and starts the boost; OnFrame then counts it down and ends it.
 */
#include "game/Scripts/UI/PreviewBoostForShop.h"

#include "engine/scene/Scenes.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/BoostsPanelManager.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/ScreenFeedback.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Zorvek::Scripts::UI {

namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;

constexpr int GameScene = 1;
constexpr const char* PlacementPrefix = "boost_shop_";

// Letters pass as unsigned char because std::toupper is undefined for the negative values a plain
// char may hold.
std::string UpperCased(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

} // namespace

PreviewBoostForShop::PreviewBoostForShop(const Settings& settings) : settings(settings) {}

void PreviewBoostForShop::SetData(Snake::BoostSettings& boost, BoostsPanelManager& panel) {
    boostSettings = &boost;
    boostsesPanelManager = panel;
    settings.boostImage->sprite = boost.BoostIconForShop();
    if (settings.boostTimeText)
        settings.boostTimeText->SetText(fmt::format("{} MIN", boost.BoostTime() / 60));
    UpdateData();
}

void PreviewBoostForShop::UpdateData() {
    UpdatePanel();
    settings.boostImage->Object().Show();
}

void PreviewBoostForShop::UpdatePanel() {
    if (!boostSettings)
        return;
    settings.boostImage->sprite = boostSettings->BoostIconForShop();
    if (boostSettings->IsSelected) {
        settings.timerPanel->Show();
        settings.activeAdvIcon->Hide();
        settings.inactiveAdvICon->Hide();
        return;
    }
    settings.timerPanel->Hide();
    // With no boost running, exactly one of the two ad marks shows; with another one running, both
    // go and the picture turns to its inactive form.
    if (!GameDataManager::CurrentBoost) {
        const bool canWatch = AdvertisingManager::IsRewardedAdAvailable();
        settings.activeAdvIcon->SetShown(canWatch);
        settings.inactiveAdvICon->SetShown(!canWatch);
    } else {
        settings.boostImage->sprite = boostSettings->InactiveBoostIconForShop();
        settings.activeAdvIcon->Hide();
        settings.inactiveAdvICon->Hide();
    }
}

void PreviewBoostForShop::OnFrame() {
    if (!boostSettings || !boostSettings->IsSelected)
        return;
    const int left = boostSettings->RemainingSeconds();
    // A start later than now means the clock went back; the boost ends then, as the slot's own check has it.
    if (left <= 0 || boostSettings->StartTimer > WallClock::Now()) {
        // The boost ends before the panel refreshes, so the cells redraw from the new state.
        GameDataManager::DeactivateBoost(*boostSettings);
        if (boostsesPanelManager)
            boostsesPanelManager->UpdateBustersPanels();
        return;
    }
    // Minutes and seconds are padded to two digits: 125 seconds left read "02:05".
    settings.timerText->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
}

std::string PreviewBoostForShop::Placement() const {
    std::string name = boostSettings ? NameOf(boostSettings->BoostType()) : "";
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return PlacementPrefix + name;
}

void PreviewBoostForShop::OnClick() {
    ClickFeedback();
    if (!boostSettings || !boostsesPanelManager || boostSettings->IsSelected)
        return;
    if (!GameDataManager::CheckBoost()) {
        boostsesPanelManager->ShowTextInfo(UpperCased("Another boost activated"));
        return;
    }
    if (!AdvertisingManager::IsRewardedAdAvailable()) {
        boostsesPanelManager->ShowTextInfo(UpperCased("Ad not loaded yet"));
        return;
    }
    DeactivateTouchManager::DeactivateTouch();
    AdvertisingManager::ShowRewardedAd(Placement(), {this, &PreviewBoostForShop::AdvertisingComplete});
}

void PreviewBoostForShop::AdvertisingComplete(bool isComplete) {
    // OnClick turned touch off before the ad, so it comes back ahead of the early returns; a
    // failed ad would otherwise leave the screen dead.
    DeactivateTouchManager::ActivateTouch();
    if (!isComplete || !boostSettings)
        return;
    GameDataManager::ActivateBoost(*boostSettings);
    if (!boostsesPanelManager)
        return;
    // The shop only redraws its cells. Any other panel type loads the game scene, after ending the
    // running tweens.
    if (boostsesPanelManager->BoostPanelType() == BoostPanelType::Shop) {
        boostsesPanelManager->UpdateBustersPanels();
    } else {
        Tweens::KillAll();
        Scenes::Load(GameScene);
    }
}

} // namespace Zorvek::Scripts::UI
