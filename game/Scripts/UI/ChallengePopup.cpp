/*
 * Runs the challenge popup from opening to claiming. SetData puts the parts back to the closed
 * chest, fills in the current challenge and plays the entrance; after that UpdatePanel chooses
 * each frame between the challenge and the countdown. Opening the chest, by its button or after a
 * rewarded ad, swaps state1 for state2 and runs ChestAnimation, which ends with the claim button.
 * Touches are off while an ad or the chest runs, so a path that turns them off has to lead to one
 * that turns them on.
 */
#include "game/Scripts/UI/ChallengePopup.h"

#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/ChallengeObjectPreview.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/ScreenFeedback.h"
#include "game/Scripts/UI/UIMenuManager.h"

#include <fmt/format.h>

namespace Zorvek::Scripts::UI {

namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Brantel::Scripts::Systems::AudioSystem::AudioManager;
using Brantel::Scripts::Systems::VibrationSystem::VibrationManager;

// The close button rises from behind the panel's top edge a second after the popup opens.
constexpr float CloseButtonLowY = 570;
constexpr float CloseButtonY = 685;
constexpr float CloseButtonDelay = 1;
constexpr float CloseButtonSeconds = 0.3f;
// The entrance's width tween, the last of it, ends this long after the popup opens.
constexpr float EntranceWidthEnds = 0.4f;
// The chest's steps, in scaled seconds.
constexpr float ShadeSeconds = 0.5f;
constexpr float ChestShakeSeconds = 0.7f;
constexpr float RevealSeconds = 0.2f;
constexpr float RewardRise = 150;
constexpr float LightGrowSeconds = 0.3f;
constexpr float ChestLightFadeSeconds = 0.2f;
constexpr float ClaimSwell = 1.2f;
constexpr float ClaimSwellSeconds = 0.1f;
constexpr float ClaimSettleSeconds = 0.2f;
constexpr float OpenChestFadeSeconds = 1;
// The ready chest sways, squashed and stretched by these factors, a half-round in this long.
constexpr Vector3 ChestSway{1.08f, 0.92f, 1};
constexpr float ChestSwaySeconds = 0.35f;
// The opening shakes the chest this many times over its seconds.
constexpr int ChestShakes = 3;
constexpr Vector3 ChestShake{0.9f, 1.12f, 1};

bool IsCompleted() {
    const Challenge* challenge = ChallengeManager::CurrentChallenge();
    return challenge && challenge->CurrentState() == ChallengeState::Completed;
}

bool IsUncompleted() {
    const Challenge* challenge = ChallengeManager::CurrentChallenge();
    return challenge && challenge->CurrentState() == ChallengeState::Uncompleted;
}

} // namespace

std::string ChallengePopup::TimerText(int seconds) {
    // 3725 seconds read 01:02:05. Hours are not wrapped into days, so 100 hours read 100:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// False while the countdown runs, without a challenge, and once the reward has been claimed.
bool ChallengePopup::ChestIsDue() {
    return ChallengeManager::ChallengeIsActive() && IsCompleted();
}

void ChallengePopup::OnEnable() {
    SceneObject& close = settings.closeButtonRectTransform->Object();
    // The delayed rise of an earlier opening may still be pending and would move the button again
    // after it is put back.
    Tweens::Kill(close);
    close.SetLocalPosition({close.LocalPosition().x, CloseButtonLowY, close.LocalPosition().z});
    Tweens::LocalMoveY(close, CloseButtonY, CloseButtonSeconds).SetDelay(CloseButtonDelay);
}

void ChallengePopup::SetData(UIMenuManager& menu) {
    uiMenuManager = menu;

    // The last chest animation faded this image and the light to nothing, so both need their alpha
    // back.
    settings.chestOpenImage->color = Colors::White;
    settings.lightForChestImage->color.a = 1;
    settings.topPanel->Hide();
    settings.reward->Hide();
    settings.claimButton->Hide();
    settings.openChestButton->SetShown(ChestIsDue());
    settings.chestClose->Show();
    settings.chestOpened->Hide();
    settings.chestOpenImage->Object().Hide();
    settings.particleSystem->Stop();
    settings.particleSystem->Object().Hide();
    settings.state1->Show();
    settings.state2->Hide();
    settings.light1->Hide();
    settings.light2->Hide();
    // An earlier shake may have been cut off at any scale, so it is killed first and the scale
    // then set back to 1.
    Tweens::Kill(*settings.chestAnimation);
    settings.chestAnimation->SetLocalScale(1.0f);
    // A chest routine left from an earlier opening would go on to show the opened chest over the
    // state just restored.
    chestAnimationCoroutine.Stop();
    Tweens::Kill(*settings.bgImage);
    settings.bgImage->color = settings.bgColor1;

    UpdateData();

    PopupEntrance(settings.rectTransformState1->Object(), false);
    StartRoutine(ChestReadyAfterEntrance());
}

Routine ChallengePopup::ChestReadyAfterEntrance() {
    co_await Seconds(EntranceWidthEnds);
    // Asked after the wait, since the challenge may have changed during the entrance.
    if (ChestIsDue())
        PlayChestReady();
}

void ChallengePopup::UpdateData() {
    const Challenge* challenge = ChallengeManager::CurrentChallenge();
    // Kept even when it is null, so that UpdatePanel sees a difference, and redraws, as soon as a
    // challenge appears.
    shownChallenge = challenge;
    if (!challenge)
        return;
    settings.descriptionText->SetText(challenge->Description());
    settings.rewardText->SetText("+" + std::to_string(challenge->RewardCoins()));
    for (const Ref<ChallengeObjectPreview>& row : challngeObjectsPreview) {
        // Hidden at once, so that the layout leaves it out before it goes at the end of the frame.
        if (row) {
            row->Object().Hide();
            row->Object().Destroy();
        }
    }
    challngeObjectsPreview.clear();
    auto& row = Instantiate<ChallengeObjectPreview>(settings.challengeObjectPreviewPrefab, {.parent = *settings.root});
    row.SetData();
    challngeObjectsPreview.emplace_back(row);
}

void ChallengePopup::OnFrame() {
    UpdatePanel();
}

void ChallengePopup::UpdatePanel() {
    // The wait may end while the popup is up: the challenge drawn then is shown at once.
    if (ChallengeManager::CurrentChallenge() != shownChallenge)
        UpdateData();
    const bool canAd = AdvertisingManager::IsRewardedAdAvailable();
    if (ChallengeManager::ChallengeIsActive()) {
        settings.challengeActive->Show();
        settings.challengeInactive->Hide();
        // Skipping is offered only for a challenge still uncompleted; a completed one gets the
        // open button instead.
        settings.skipCurrentChallengeButton->SetShown(canAd && IsUncompleted());
    } else {
        settings.challengeActive->Hide();
        settings.challengeInactive->Show();
        settings.timerText->SetText(TimerText(ChallengeManager::TimerForNextChallenge()));
        settings.skipTimerButton->SetShown(canAd && ChallengeManager::CheckIfCanSkipTimer());
    }
    // Checked each frame because the challenge may be completed while the popup is up. Once state2
    // has taken over, the button is left alone.
    if (settings.state1->IsShown())
        settings.openChestButton->SetShown(ChestIsDue());
}

void ChallengePopup::PlayChestReady() {
    SceneObject& chest = *settings.chestReadyAnimation;
    Tweens::Kill(chest);
    // The endless sway swings between its starting scale and ChestSway, so it has to start from
    // the rest size.
    chest.SetLocalScale(1.0f);
    Tweens::Scale(chest, ChestSway, ChestSwaySeconds).SetEase(Ease::InOutSine).SetLoops(Forever, Loop::BackAndForth);
}

void ChallengePopup::OnOpenChestButtonClick() {
    VibrationManager::Vibrate(HapticPreset::LightImpact);
    // Nothing may close the popup or claim while the chest opens; the last step lets go.
    DeactivateTouchManager::DeactivateTouch();
    settings.state1->Hide();
    settings.state2->Show();
    // Two runs at once would drive the same objects, so an earlier one is stopped first.
    chestAnimationCoroutine.Stop();
    chestAnimationCoroutine = StartRoutine(ChestAnimation());
}

Routine ChallengePopup::ChestAnimation() {
    Tweens::Tint(*settings.bgImage, settings.bgColor2, ShadeSeconds);
    SceneObject& shaken = *settings.chestAnimation;
    Tweens::Kill(shaken);
    // Each half takes 0.7 / 6, about 0.117 seconds, so three rounds there and back fill exactly
    // the wait below.
    Tween shake = Tweens::Scale(shaken, ChestShake, ChestShakeSeconds / (2 * ChestShakes));
    shake.Then(Tweens::Scale(shaken, 1, ChestShakeSeconds / (2 * ChestShakes))).SetLoops(ChestShakes);
    co_await Seconds(ChestShakeSeconds);

    settings.chestClose->Hide();
    settings.chestOpened->Show();
    settings.chestOpenImage->Object().Show();
    SceneObject& top = *settings.topPanel;
    top.Show();
    top.SetLocalScale(0.0f);
    Tweens::Scale(top, 1, RevealSeconds);
    SceneObject& reward = *settings.reward;
    reward.Show();
    // Read before the reward is lifted, so that it drops from 150 above to the place it had.
    const Vector3 rest = reward.LocalPosition();
    reward.SetLocalPosition(rest + Vector3(0, RewardRise, 0));
    Tweens::LocalMove(reward, rest, RevealSeconds);
    reward.SetLocalScale(0.0f);
    // The callback holds a reference and not the popup itself, which may be gone when the tween
    // ends.
    Tweens::Scale(reward, 1, RevealSeconds).OnComplete([popup = Ref<ChallengePopup>(*this)] {
        if (!popup)
            return;
        AudioManager::PlaySfx(GameDataManager::AudioOpenChest, 1);
        VibrationManager::Vibrate(HapticPreset::LightImpact);
        for (SceneObject* light : {&*popup->settings.light1, &*popup->settings.light2}) {
            light->Show();
            light->SetLocalScale(0.0f);
            Tweens::Scale(*light, 1, LightGrowSeconds);
        }
    });
    settings.particleSystem->Object().Show();
    settings.particleSystem->Play();
    co_await Seconds(RevealSeconds);

    Tweens::Fade(*settings.lightForChestImage, 0, ChestLightFadeSeconds);
    SceneObject& claim = *settings.claimButton;
    claim.Show();
    claim.SetLocalScale(1.0f);
    Tweens::Scale(claim, ClaimSwell, ClaimSwellSeconds).Then(Tweens::Scale(claim, 1, ClaimSettleSeconds));
    Tweens::Fade(*settings.chestOpenImage, 0, OpenChestFadeSeconds);
    // Given back only now that the claim button is showing; the open chest goes on fading for a
    // second after this.
    DeactivateTouchManager::ActivateTouch();
}

void ChallengePopup::OnClaimButtonClick() {
    ClickFeedback();
    Challenge* challenge = ChallengeManager::CurrentChallenge();
    // A challenge already claimed is not paid again; the popup still closes. An uncompleted one
    // passes, which lets a challenge skipped by an ad be claimed.
    if (challenge && challenge->CurrentState() != ChallengeState::Claimed) {
        // The coins fly and the balance counts up from what it is before the reward is paid.
        if (uiMenuManager) {
            uiMenuManager->AnimationPreviewCoins();
            uiMenuManager->AnimationTextCoins(challenge->RewardCoins());
        }
        challenge->Claim();
    }
    OnCloseButtonClick();
}

void ChallengePopup::OnCloseButtonClick() {
    ClickFeedback();
    Object().Hide();
    if (uiMenuManager)
        uiMenuManager->ShowUI();
}

void ChallengePopup::OnSkipChallengeButtonClick() {
    ClickFeedback();
    DeactivateTouchManager::DeactivateTouch();
    // Touches stay off until the ad calls SkipChallenge with its outcome.
    AdvertisingManager::ShowRewardedAd(SkipChallengePlacement, {this, &ChallengePopup::SkipChallenge});
}

// A watched ad opens the chest directly, without marking the challenge completed here. If the ad
// was not completed, or the popup is no longer active, no chest routine starts, so touches are
// given back here.
void ChallengePopup::SkipChallenge(bool complete) {
    // The chest's last step lets touches go again.
    if (complete && Object().IsActive())
        OnOpenChestButtonClick();
    else
        DeactivateTouchManager::ActivateTouch();
}

void ChallengePopup::OnSkipTimerButtonClick() {
    ClickFeedback();
    DeactivateTouchManager::DeactivateTouch();
    AdvertisingManager::ShowRewardedAd(SkipTimerPlacement, {this, &ChallengePopup::SkipTimer});
}

void ChallengePopup::SkipTimer(bool complete) {
    // Comes before the checks, so that each way out leaves touches on.
    DeactivateTouchManager::ActivateTouch();
    // The wait may have ended by itself during the ad; the challenge then active is kept.
    if (!complete || ChallengeManager::ChallengeIsActive())
        return;
    ChallengeManager::SkipTimer();
    ChallengeManager::ChooseNextChallenge();
    // Shows the chosen challenge at once, without waiting for the next frame's comparison in
    // UpdatePanel.
    UpdateData();
}

} // namespace Zorvek::Scripts::UI
