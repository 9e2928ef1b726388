/*
 * Sets up the boosts panel and carries its exits. SetData dresses it for the shop or for a level
 * start, makes the cells on the first opening and refreshes them on later ones, then starts the
 * entrance, whose end brings in the one exit that suits the mode. Changes in ad readiness reach
 * the cells through CheckAd. Floating texts are kept in infoTexts until they fade out or the panel
 * is disabled.
 */
#include "game/Scripts/UI/BoostsPanelManager.h"

#include "engine/scene/Scenes.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/AdChecker.h"
#include "game/Scripts/UI/PreviewBoostForShop.h"
#include "game/Scripts/UI/ScreenFeedback.h"
#include "game/Scripts/UI/UIMenuManager.h"

namespace Zorvek::Scripts::UI {

namespace {

constexpr int GameScene = 1;
// The no-thanks label fades in over this long once the panel is in place.
constexpr float NoThanksFadeSeconds = 0.5f;
constexpr float CloseButtonSeconds = 0.5f;
// A floating text rises this far in its second, fades in after a moment and out again before it ends.
constexpr float InfoRise = 400;
constexpr float InfoRiseSeconds = 1;
constexpr float InfoFadeInDelay = 0.2f;
constexpr float InfoFadeInSeconds = 0.2f;
constexpr float InfoFadeOutDelay = 0.1f;
constexpr float InfoFadeOutSeconds = 0.5f;

} // namespace

BoostsPanelManager::BoostsPanelManager(const Settings& settings) : settings(settings) {}

void BoostsPanelManager::OnCreate() {
    AdChecker::AdvertisingChangedState.Add(this, &BoostsPanelManager::CheckAd);
}

void BoostsPanelManager::OnDestroy() {
    // The signal is static and outlives the panel, so the handler has to come off before the panel
    // goes.
    AdChecker::AdvertisingChangedState.Remove(this, &BoostsPanelManager::CheckAd);
}

void BoostsPanelManager::OnDisable() {
    // A text cut short here never reaches the callback that would remove it, so it is destroyed
    // and dropped from the list now.
    for (const Ref<Label>& text : infoTexts) {
        if (!text)
            continue;
        Tweens::Kill(*text);
        Tweens::Kill(text->Object());
        text->Object().Destroy();
    }
    infoTexts.clear();
}

void BoostsPanelManager::CheckAd() {
    UpdateBustersPanels();
}

void BoostsPanelManager::SetData(UI::BoostPanelType boostPanelType, UIMenuManager& menu) {
    // Both exits start hidden, whatever the last opening left shown; EntranceEnded shows just one
    // of them.
    settings.noThanksButton->Hide();
    settings.closeButton->Object().Hide();
    SetBoostPanelType(boostPanelType);

    const bool isPreStart = boostPanelType == UI::BoostPanelType::PreStart;
    settings.chooseBoosterText->color = isPreStart ? settings.colorPreStart : settings.colorShop;
    settings.centerPanelImage->sprite = isPreStart ? settings.centerIconPreStart : settings.centerIconShop;
    settings.rightPanelImage->sprite = isPreStart ? settings.rightIconPreStart : settings.rightIconShop;
    settings.leftPanelImage->sprite = isPreStart ? settings.leftIconPreStart : settings.leftIconShop;

    // The cells are made once and kept, and the menu is taken on that first opening too. Later
    // openings only have the cells read their data again.
    if (!boostersIsInitialized) {
        boostersIsInitialized = true;
        uiMenuManager = menu;
        for (Snake::BoostSettings& boost : GameDataManager::BoostSettings) {
            auto& cell =
                Instantiate<PreviewBoostForShop>(settings.previewBoostForShopGameObject, {.parent = *settings.root});
            cell.SetData(boost, *this);
            previewBoostsForShop.emplace_back(cell);
        }
    } else {
        UpdateShop();
    }

    // An earlier shop opening left the button at height 355, so it goes back to 250 before
    // EntranceEnded moves it up again.
    settings.closeButton->SetAnchoredPosition(CloseButtonStart);
    PopupEntrance(settings.mainPanel->Object(), false).OnComplete({this, &BoostsPanelManager::EntranceEnded});
}

void BoostsPanelManager::EntranceEnded() {
    if (boostPanelType == UI::BoostPanelType::PreStart) {
        settings.noThanksButton->Show();
        Label& text = *settings.noThanksText;
        text.color = Color{1, 1, 1, 0};
        Tweens::Fade(text, 1, NoThanksFadeSeconds);
    } else {
        RectTransform& close = *settings.closeButton;
        close.Object().Show();
        Tweens::AnchoredMoveY(close, CloseButtonRest, CloseButtonSeconds);
    }
}

void BoostsPanelManager::UpdateBustersPanels() {
    for (const Ref<PreviewBoostForShop>& cell : previewBoostsForShop) {
        if (cell)
            cell->UpdatePanel();
    }
}

void BoostsPanelManager::UpdateShop() {
    for (const Ref<PreviewBoostForShop>& cell : previewBoostsForShop) {
        if (cell)
            cell->UpdateData();
    }
}

void BoostsPanelManager::ShowTextInfo(const std::string& text) {
    SceneObject& copy = Instantiate(settings.textInfoGameObject, {.parent = *settings.rootForInfoText});
    Label& label = copy.Require<Label>();
    infoTexts.emplace_back(label);
    RectTransform& rect = copy.Require<RectTransform>();
    rect.SetAnchoredPosition({0, 0});
    copy.SetRotation(NoRotation);
    label.SetText(text);

    Tweens::AnchoredMoveY(rect, InfoRise, InfoRiseSeconds).SetEase(Ease::OutCubic);
    label.color = Color{1, 1, 1, 0};
    // The callbacks run later and hold this reference, so that they can tell when the label is
    // already gone.
    const Ref<Label> floating = label;
    // The fades fit the one-second rise: in from 0.2 to 0.4 seconds, then, after a wait of 0.1,
    // out from 0.5 to 1.0.
    Tweens::Fade(label, 1, InfoFadeInSeconds).SetDelay(InfoFadeInDelay).OnComplete([this, floating] {
        if (!floating)
            return;
        Tweens::Fade(*floating, 0, InfoFadeOutSeconds).SetDelay(InfoFadeOutDelay).OnComplete([this, floating] {
            if (!floating)
                return;
            std::erase(infoTexts, floating);
            floating->Object().Destroy();
        });
    });
}

void BoostsPanelManager::OnCloseButtonClick() {
    ClickFeedback();
    Object().Hide();
    if (uiMenuManager)
        uiMenuManager->ShowUI();
}

void BoostsPanelManager::OnNoThanksButtonClick() {
    ClickFeedback();
    // Ends the menu's tweens before its scene is replaced, so that none goes on working on objects
    // of the old scene.
    Tweens::KillAll();
    Scenes::Load(GameScene);
}

} // namespace Zorvek::Scripts::UI
