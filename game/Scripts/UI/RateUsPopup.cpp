/*
 * Takes the player's star choice and reports it once the popup closes. SetData keeps the menu and
 * resets the look; star taps may then repeat, each replacing the last amount, until the rate or
 * close button ends it. Both endings go through ClosePopup, which hands the screen back to the
 * menu, before the answer is stored and sent.
 */
#include "game/Scripts/UI/RateUsPopup.h"

#include "engine/canvas/Graphics.h"
#include "engine/device/Device.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/RateUsEvent.h"
#include "game/Scripts/UI/ScreenFeedback.h"
#include "game/Scripts/UI/UIMenuManager.h"

namespace Zorvek::Scripts::UI {

namespace {

using Brantel::Scripts::Systems::AnalyticsSystem::AnalyticsManager;

void SendAnswer(int stars) {
    RateUsEvent record;
    record.ShowReason = RateUsPopup::ShowReason;
    record.RateResult = stars;
    AnalyticsManager::SendEvent(record);
}

} // namespace

void RateUsPopup::SetData(UIMenuManager& menu) {
    uiMenuManager = menu;
    LoadData();
}

void RateUsPopup::LoadData() {
    for (const Ref<SceneObject>& star : settings.stars) {
        if (star)
            star->Hide();
    }
    settings.activeRateButton->Hide();
    settings.inactiveRateButton->Show();
    RectTransform& tail = *settings.crockTailRoot;
    Tweens::Kill(tail.Object());
    tail.SetAnchoredPosition(CrockTailRest);
}

void RateUsPopup::OnStarButtonClick(int amount) {
    ClickFeedback();
    starsAmount = amount;
    for (std::size_t index = 0; index < settings.stars.size(); ++index) {
        SceneObject* star = settings.stars[index].Get();
        if (!star)
            continue;
        // A tap during an earlier pop would leave the star part swollen, so its tween is dropped
        // and its size reset first.
        Tweens::Kill(*star);
        star->SetLocalScale(1.0f);
        // Indexes start at 0, so an amount of 3 lights stars 0 to 2 and hides the rest.
        if (static_cast<int>(index) >= amount) {
            star->Hide();
            continue;
        }
        star->Show();
        // The third star waits 2 x 0.05 = 0.1 seconds, peaks at 0.15 and is back to size at 0.2.
        Tweens::Scale(*star, StarPopScale, StarPopSeconds)
            .SetDelay(static_cast<float>(index) * StarPopStagger)
            .Then(Tweens::Scale(*star, 1, StarPopSeconds));
    }
    RectTransform& tail = *settings.crockTailRoot;
    Tweens::Kill(tail.Object());
    Tweens::AnchoredMove(tail, amount == 5 ? CrockTailAway : CrockTailRest, CrockTailSeconds);
    settings.activeRateButton->Show();
    settings.inactiveRateButton->Hide();
}

void RateUsPopup::OnClosePopupButtonClick() {
    ClickFeedback();
    ClosePopup();
    GameDataManager::SkipRateUs();
    SendAnswer(0);
}

void RateUsPopup::OnRateButtonClick() {
    ClickFeedback();
    ClosePopup();
    GameDataManager::ActivateRateUs();
    SendAnswer(starsAmount);
    if (starsAmount == 5) {
        GameDataManager::ActivateFiveStarsForRateUs();
        OpenWebLink(settings.storePage);
    }
}

void RateUsPopup::ClosePopup() {
    Object().Hide();
    if (UIMenuManager* menu = uiMenuManager.Get()) {
        // The reference is cleared before the call, so closing again can't bring the menu's
        // buttons back twice.
        uiMenuManager = {};
        menu->ShowUI();
    }
}

} // namespace Zorvek::Scripts::UI
