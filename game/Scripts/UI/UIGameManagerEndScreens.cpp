// The end screens of the in-level screen: the offer to revive, the failed and the complete screen, the match
// bookkeeping done once for the end that stays, the doubling bonus, Collect, and leaving from the pause popup.
//
// However Collect, Leave, Skip and the level's own end race each other, a level is credited and banked once: the
// bookkeeping runs once, nothing ends the level again once the player is on the way to the menu, and only Collect
// banks an end screen's result, once. The doubling bonus credits the leaderboard and the event a second time on
// purpose.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/Events/GameplayEvents.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/Game/Events/RevivePlayerEvent.h"
#include "game/Scripts/Game/Events/SaveLocationProgressEvent.h"
#include "game/Scripts/UI/CountUp.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/FinalScreenLeaderBoard.h"
#include "game/Scripts/UI/FoodPreview.h"
#include "game/Scripts/UI/ScreenFeedback.h"
#include "game/Scripts/UI/UIGameManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace Zorvek::Scripts::UI {

namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Brantel::Scripts::Systems::AnalyticsSystem::AnalyticsManager;
using Brantel::Scripts::Systems::AnalyticsSystem::Events::LevelCompleteEvent;
using Challenges_System::ChallengeManager;
using Challenges_System::ChallengeType;

constexpr const char* RevivePlacement = "revive";
constexpr const char* BonusPlacement = "2x_bonus";
constexpr const char* CollectPlacement = "level_complete_collect_button";
constexpr const char* LeavePlacement = "home_button";
constexpr int MenuSceneIndex = 0;

// The revive offer, in real seconds: its timer and button pop in, the countdown waits for them, the skip button
// comes halfway, and the offer ends by itself.
constexpr float PopScale = 1.2f;
constexpr float PopSeconds = 0.15f;
constexpr float SettleSeconds = 0.1f;
constexpr float ReviveButtonLag = 0.1f;
constexpr float ReviveIntroSeconds = 0.3f;
constexpr float ReviveOfferSeconds = 3;
constexpr float SkipShowsAfter = 1.5f;

// The collect button grows in after the panel has started rising, wider a little more slowly than taller.
constexpr float CollectDelay = 0.2f;
constexpr float CollectWidthSeconds = 0.4f;
constexpr float CollectHeightSeconds = 0.3f;

// Once the bonus is gone from an end screen, Collect slides up into its place rather than leaving a gap above it.
constexpr float CollectRiseSeconds = 0.25f;

// The coin count after the bonus: its run to the doubled count, and how far its font swells on the way.
constexpr float CoinCountSeconds = 0.5f;
constexpr float CoinFontSwell = 30;

// Scale 0, a swell past its size and back, in real time.
void PopIn(SceneObject& object, float delay) {
    object.SetLocalScale(0);
    Tweens::Scale(object, PopScale, PopSeconds)
        .SetDelay(delay)
        .InRealTime()
        .Then(Tweens::Scale(object, 1, SettleSeconds).InRealTime());
}

// Collect takes the bonus button's place: at once when the screen opens without a bonus to offer, with a short
// slide when the bonus was taken.
void MoveCollectToBonus(SceneObject& collect, const SceneObject& bonus, float seconds) {
    auto& rect = collect.Require<RectTransform>();
    const Vector2 place = bonus.Require<RectTransform>().AnchoredPosition();
    if (seconds <= 0) {
        rect.SetAnchoredPosition(place);
        return;
    }
    Tweens::AnchoredMove(rect, place, seconds).SetEase(Ease::OutCubic).InRealTime();
}

} // namespace

// The home button can be pressed in the very frame in which the level ends, before the routine that ends it resumes;
// the end screen then takes the pause popup's place, rather than lying over it.
void UIGameManager::ClosePausePopup() {
    settings.hud.homePopup->Hide();
}

void UIGameManager::ClockRanOut() {
    clockRanOut = true;
}

void UIGameManager::ShowLevelComplete() {
    if (levelIsLeft || levelIsCredited)
        return;
    EndScreens& screens = settings.endScreens;
    settings.hud.hudScreen->Hide();
    ClosePausePopup();
    screens.levelFailedScreen->Hide();
    screens.levelCompleteScreen->Show();
    const bool canWatch = AdvertisingManager::IsRewardedAdAvailable();
    screens.bonusButtonLevelComplete->SetShown(canWatch);
    screens.bonusInactiveLevelComplete->SetShown(!canWatch);
    ShowLevelProgress();
}

void UIGameManager::ShowLevelFailed() {
    if (levelIsLeft || levelIsCredited)
        return;
    EndScreens& screens = settings.endScreens;
    settings.hud.hudScreen->Hide();
    ClosePausePopup();
    screens.levelCompleteScreen->Hide();
    screens.levelFailedScreen->Show();
    if (!AdvertisingManager::IsRewardedAdAvailable() || reviveIsUsed) {
        screens.mainRootLevelFailed->Show();
        screens.revivePopup->Hide();
        ShowLevelProgress();
        return;
    }
    screens.mainRootLevelFailed->Hide();
    screens.revivePopup->Show();
    screens.skipButton->Hide();
    reviveOfferIsOpen = true;
    reviveTimerCoroutine = StartRoutine(ReviveTimer());
}

// The end screens keep the time scale at 0, so the offer runs in real time.
Routine UIGameManager::ReviveTimer() {
    EndScreens& screens = settings.endScreens;
    PopIn(*screens.timerPanel, 0);
    PopIn(*screens.reviveButton, ReviveButtonLag);
    screens.reviveTimerImage->fillAmount = 0;
    co_await RealSeconds(ReviveIntroSeconds);
    float elapsed = 0;
    while (true) {
        co_await NextFrame();
        if (elapsed >= ReviveOfferSeconds)
            break;
        elapsed += Time::RealDelta();
        screens.reviveTimerImage->fillAmount = std::min(1.0f, elapsed / ReviveOfferSeconds);
        if (elapsed >= SkipShowsAfter && !screens.skipButton->IsShown())
            screens.skipButton->Show();
    }
    screens.reviveTimerImage->fillAmount = 1;
    CloseReviveOffer();
}

void UIGameManager::OnReviveButtonClick() {
    if (!reviveOfferIsOpen)
        return;
    ClickFeedback();
    // Closed to Skip and to the countdown while the ad decides.
    reviveOfferIsOpen = false;
    reviveTimerCoroutine.Stop();
    DeactivateTouchManager::DeactivateTouch();
    AdvertisingManager::ShowRewardedAd(RevivePlacement, {this, &UIGameManager::RevivePlayer});
}

void UIGameManager::OnSkipButtonClick() {
    if (!reviveOfferIsOpen)
        return;
    ClickFeedback();
    CloseReviveOffer();
}

void UIGameManager::RevivePlayer(bool success) {
    DeactivateTouchManager::ActivateTouch();
    if (!success) {
        CloseReviveOffer();
        return;
    }
    isRevived = true;
    settings.endScreens.revivePopup->Hide();
    settings.endScreens.levelFailedScreen->Hide();
    settings.hud.hudScreen->Show();
    reviveIsUsed = true;
    GameStateManager::SetCurrentState(GameState::Game);
    Time::SetScale(1);
    PubSubManager::Publish(Events::RevivePlayerEvent{});
    // The clock ran out in the second between the death and the failed screen, when the level could not end; with
    // the player back, it ends now, and the player has outlived the clock.
    if (clockRanOut)
        OnComplete();
}

// Skip, the end of the countdown and a revive ad that was not watched all come to the failed screen.
void UIGameManager::CloseReviveOffer() {
    reviveOfferIsOpen = false;
    reviveTimerCoroutine.Stop();
    settings.endScreens.revivePopup->Hide();
    settings.endScreens.mainRootLevelFailed->Show();
    ShowLevelProgress();
}

void UIGameManager::ShowLevelProgress() {
    if (levelIsCredited)
        return;
    levelIsCredited = true;
    if (!locationProgress) {
        Log::Error("Error?");
        locationProgress.emplace();
    }
    EndScreens& screens = settings.endScreens;
    CreditLeaderboardAndEvent();
    FinalScreenLeaderBoard::InitializeAction();
    screens.coinsCountLevelFailed->SetText(fmt::format("{}", locationProgress->CoinsCount));
    screens.coinsCountLevelComplete->SetText(fmt::format("{}", locationProgress->CoinsCount));
    const int seconds = CreditPlayTime();
    const GameState state = GameStateManager::CurrentState();
    if (state == GameState::LevelComplete) {
        SendLevelComplete("win", seconds);
        // Every completed level counts as having led.
        ChallengeManager::Credit(ChallengeType::BecomeLeader, 1);
        screens.mainRootLevelComplete->Show();
        AudioManager::PlaySfx(GameDataManager::AudioWinPopup, 1);
        PopupEntrance(*screens.mainRootLevelComplete, true);
        CollectButtonEntrance(*screens.collectButtonLevelComplete);
        if (!BonusIsOffered())
            MoveCollectToBonus(*screens.collectButtonLevelComplete, *screens.bonusButtonLevelComplete, 0);
        ShowFruitRows(*screens.rootForFoodsLevelComplete);
    } else if (state == GameState::LevelFailed) {
        SendLevelComplete("lose", seconds);
        ShowFruitRows(*screens.rootForFoodLevelFailed);
        PopupEntrance(*screens.mainRootLevelFailed, true);
        CollectButtonEntrance(*screens.collectButtonLevelFailed);
        if (!BonusIsOffered())
            MoveCollectToBonus(*screens.collectButtonLevelFailed, *screens.bonusButtonLevelFailed, 0);
    }
}

void UIGameManager::CreditLeaderboardAndEvent() const {
    LeaderBoardManager::UpdateLeaderBoardData(*locationProgress);
    LeaderBoardManager::UpdateEnemyData();
    EventManager::UpdateEventData(*locationProgress);
}

int UIGameManager::CreditPlayTime() const {
    const int seconds = PlayedSeconds();
    GameDataManager::UpdateTotalGamePlayTime(seconds);
    ChallengeManager::Credit(ChallengeType::PlayTime, seconds);
    return seconds;
}

int UIGameManager::PlayedSeconds() const {
    return WholeSeconds(WallClock::Now() - startGameTime);
}

void UIGameManager::SendLevelComplete(const char* result, int seconds) const {
    const int index = GameDataManager::CurrentLocationIndex;
    LevelCompleteEvent record;
    record.Level = index + 1;
    if (index >= 0 && index < static_cast<int>(GameDataManager::Locations.size()))
        record.Name = GameDataManager::Locations[static_cast<std::size_t>(index)].LocationName();
    record.Count = GameDataManager::StartsCount;
    record.Difficulty = "medium";
    record.Loop = 1;
    record.Random = false;
    record.Type = "normal";
    record.Result = result;
    record.Progress = locationProgress ? locationProgress->Level : 0;
    record.Time = seconds;
    record.Continue = isRevived ? 1 : 0;
    AnalyticsManager::SendEvent(record);
}

void UIGameManager::ShowFruitRows(SceneObject& root) {
    const std::size_t kinds = std::min(locationProgress->FoodTypes.size(), locationProgress->FoodsCount.size());
    for (std::size_t kind = 0; kind < kinds; ++kind) {
        auto& row = Instantiate<FoodPreview>(settings.endScreens.foodPreviewPanel, {.parent = root});
        const FoodSettings* food = GameDataManager::GetFoodSettingsByType(locationProgress->FoodTypes[kind]);
        row.SetData(food ? food->Sprite() : Sprite{}, locationProgress->FoodsCount[kind]);
        foodsPreview.emplace_back(row);
    }
}

void UIGameManager::CollectButtonEntrance(SceneObject& button) {
    button.SetLocalScale({0, 0, 1});
    Tweens::ScaleX(button, 1, CollectWidthSeconds).SetDelay(CollectDelay).SetEase(Ease::OutBack).InRealTime();
    Tweens::ScaleY(button, 1, CollectHeightSeconds).SetDelay(CollectDelay).SetEase(Ease::OutBack).InRealTime();
}

// Only a level that brought fruit of the island's first kind has something to double, once.
bool UIGameManager::BonusIsOffered() const {
    return locationProgress && !locationProgress->FoodsCount.empty() && locationProgress->FoodsCount[0] > 0 &&
           !bonusWasReceived;
}

void UIGameManager::UpdateBonusButtons() {
    EndScreens& screens = settings.endScreens;
    const bool offered = BonusIsOffered();
    const bool canWatch = AdvertisingManager::IsRewardedAdAvailable();
    screens.bonusButtonLevelFailed->SetShown(offered && canWatch);
    screens.bonusButtonLevelComplete->SetShown(offered && canWatch);
    screens.bonusInactiveLevelFailed->SetShown(offered && !canWatch);
    screens.bonusInactiveLevelComplete->SetShown(offered && !canWatch);
}

void UIGameManager::OnBonusButtonClick() {
    if (!canClickOnBonusButton || !BonusIsOffered() || !levelIsCredited || levelIsLeft)
        return;
    ClickFeedback();
    canClickOnCollectButton = false;
    // One request at a time: a second press before the answer would pay twice.
    canClickOnBonusButton = false;
    DeactivateTouchManager::DeactivateTouch();
    AdvertisingManager::ShowRewardedAd(BonusPlacement, {this, &UIGameManager::GetBonus});
}

void UIGameManager::GetBonus(bool success) {
    DeactivateTouchManager::ActivateTouch();
    canClickOnCollectButton = true;
    if (!success) {
        canClickOnBonusButton = true;
        return;
    }
    bonusWasReceived = true;
    EndScreens& screens = settings.endScreens;
    const int oldCoins = locationProgress->CoinsCount;
    locationProgress->CoinsCount *= 2;
    const GameState state = GameStateManager::CurrentState();
    if (state == GameState::LevelFailed) {
        screens.bonusButtonLevelFailed->Hide();
        screens.bonusInactiveLevelFailed->Hide();
        MoveCollectToBonus(*screens.collectButtonLevelFailed, *screens.bonusButtonLevelFailed, CollectRiseSeconds);
        StartRoutine(
            ShowAnimationForCoinsCount(*screens.coinsCountLevelFailed, oldCoins, locationProgress->CoinsCount));
    } else if (state == GameState::LevelComplete) {
        screens.bonusButtonLevelComplete->Hide();
        screens.bonusInactiveLevelComplete->Hide();
        MoveCollectToBonus(*screens.collectButtonLevelComplete, *screens.bonusButtonLevelComplete, CollectRiseSeconds);
        StartRoutine(
            ShowAnimationForCoinsCount(*screens.coinsCountLevelComplete, oldCoins, locationProgress->CoinsCount));
    }
    // The fruit is not doubled yet: the leaderboard and the event take the level's fruit once more.
    CreditLeaderboardAndEvent();
    FinalScreenLeaderBoard::UpdateFinalScreenLeaderBoardAction();
    for (std::size_t kind = 0; kind < locationProgress->FoodsCount.size(); ++kind) {
        int& count = locationProgress->FoodsCount[kind];
        count *= 2;
        if (kind < foodsPreview.size() && foodsPreview[kind])
            foodsPreview[kind]->UpdateDataAfterBonus(count);
    }
}

// Real time: the end screens keep the time scale at 0.
Routine UIGameManager::ShowAnimationForCoinsCount(Ref<Label> label, int oldCount, int newCount) {
    const float fontSize = label ? label->style.size : 0;
    float elapsed = 0;
    while (elapsed < CoinCountSeconds) {
        co_await NextFrame();
        if (!label)
            co_return;
        elapsed += Time::RealDelta();
        const float share = std::min(1.0f, elapsed / CoinCountSeconds);
        label->SetText(fmt::format("{}", CountedValue(oldCount, newCount, share)));
        label->style.size = fontSize + CoinFontSwell * std::sin(2 * std::numbers::pi_v<float> * elapsed);
    }
    label->SetText(fmt::format("{}", newCount));
    label->style.size = fontSize;
}

void UIGameManager::OnCollectButtonClick() {
    if (!canClickOnCollectButton || !levelIsCredited || levelIsLeft)
        return;
    ClickFeedback();
    levelIsLeft = true;
    canClickOnCollectButton = false;
    GameDataManager::SaveLocationProgress(*locationProgress);
    Tweens::KillAll();
    GameStateManager::SetCurrentState(GameState::Menu);
    Time::SetScale(1);
    canClickOnBonusButton = false;
    DeactivateTouchManager::DeactivateTouch();
    AdvertisingManager::ShowInterstitial(CollectPlacement, {this, &UIGameManager::LoadMenu});
}

void UIGameManager::OnYesButtonClick() {
    // A level that has come to an end screen leaves through Collect.
    if (levelIsLeft || levelIsCredited)
        return;
    ClickFeedback();
    levelIsLeft = true;
    levelIsCredited = true;
    // The player's snake saves the result and hands it back before the publish returns.
    PubSubManager::Publish(Events::SaveLocationProgressEvent{});
    if (!locationProgress) {
        Log::Error("Error?");
        locationProgress.emplace();
    }
    CreditLeaderboardAndEvent();
    const int seconds = CreditPlayTime();
    Tweens::KillAll();
    SendLevelComplete("leave", seconds);
    Time::SetScale(1);
    DeactivateTouchManager::DeactivateTouch();
    AdvertisingManager::ShowInterstitial(LeavePlacement, {this, &UIGameManager::LoadMenu});
}

void UIGameManager::LoadMenu() {
    AudioManager::StopWind();
    Scenes::Load(MenuSceneIndex);
}

} // namespace Zorvek::Scripts::UI
