// Banking the last level when the menu comes up: the coins fly into the balance, the tally is banked, the next island
// may open with its skin, and the rate-us prompt or a hint may follow; the weekly event's prize is shown here too.
#include "engine/canvas/RectTransform.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/LocationPreview.h"
#include "game/Scripts/UI/SnakeNotificationPanel.h"
#include "game/Scripts/UI/UIMenuManager.h"

#include <algorithm>
#include <cmath>

namespace Zorvek::Scripts::UI {

namespace {

using Brantel::Scripts::Systems::AudioSystem::AudioManager;
using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;
using Brantel::Scripts::Systems::SaveSystem::SaveManager;

// The opened island's lock shrinks away over this long, and its fruit pop in this long after the shrink began.
constexpr float LockShrinkSeconds = 0.3f;
constexpr float IslandOpenWait = 0.5f;
// Ten coins fly, one after another, from the island to the balance.
constexpr int FlyingCoins = 10;
constexpr float CoinFlightSeconds = 0.5f;
constexpr float CoinSpacingSeconds = 0.05f;
// Each coin swells on its way and settles as it arrives.
constexpr float CoinSwellScale = 1.5f;
constexpr float CoinSwellSeconds = 0.3f;
constexpr float CoinSettleSeconds = 0.2f;
// The balance counts up over this long.
constexpr float CountUpSeconds = 1;
// The rate-us prompt comes after this much play before its first skip, and this long after each of the first two.
constexpr int RateUsPlaySeconds = 300;
constexpr double RateUsHoursAfterSkip = 24;
constexpr int RateUsMostSkips = 2;
// Only the first three places of an event win a prize.
constexpr int PrizePlaces = 3;

} // namespace

Routine UIMenuManager::CalculateProgress() {
    UpdateData();
    co_await NextFrame();

    DeactivateTouchManager::DeactivateTouch();
    isCalculateProgress = true;
    cameraIsActive = true;
    SetBankingButtonsEnabled(false);

    const int coins = GameDataManager::SnakeInventory.CoinsCount;
    // The first menu of a launch banks what an earlier launch left without a show: that level is long past.
    if (!isFirstStart && coins >= 1) {
        AnimationPreviewCoins();
        AnimationTextCoins(coins);
    }
    isFirstStart = false;

    GameDataManager::BonusLevelSettings.UpdateLastAmountFruits();
    GameDataManager::UpdateProgress();
    UpdateData();

    const bool opened = GameDataManager::CheckProgress();
    const int lastIsland = static_cast<int>(locationsPreviews.size()) - 1;
    if (opened && cameraPosIndex < lastIsland) {
        // The island's skin is made available in the frame that opens the island, which saves both together: a
        // game killed during the wait below would otherwise keep the island and never give its skin. Only the
        // reveal waits.
        const bool skinOpened = CheckUnlockLevelSkin();
        const auto island = static_cast<std::size_t>(GameDataManager::LastOpenLocationIndex);
        if (island < locationsPreviews.size() && locationsPreviews[island]) {
            Tweens::Scale(locationsPreviews[island]->LockController(), 0, LockShrinkSeconds).SetEase(Ease::InBack);
        }
        co_await Seconds(IslandOpenWait);

        UpdateLocationsPreview();
        GameDataManager::RateUsCanCheck = true;
        ShowUI();
        SetBankingButtonsEnabled(true);
        cameraIsActive = false;
        isCalculateProgress = false;
        // The island in view becomes the one the next level is played on; the camera stays where it is.
        GameDataManager::CurrentLocationIndex = cameraPosIndex;
        SaveManager::Save(Game::SaveKeys::CurrentLocationIndex, cameraPosIndex);
        UpdateData();
        if (skinOpened && settings.openSkinPanel)
            settings.openSkinPanel->Show();
        else
            CheckAvailableRateUsPopup();
    } else {
        CheckAvailableRateUsPopup();
        SetBankingButtonsEnabled(true);
        cameraIsActive = false;
        isCalculateProgress = false;
    }

    DeactivateTouchManager::ActivateTouch();
    const bool rateUsShows = settings.rateUsPopup && settings.rateUsPopup->IsActive();
    const bool skinShows = settings.openSkinPanel && settings.openSkinPanel->IsActive();
    if (!rateUsShows && !skinShows && settings.snakeNotificationPanel) {
        if (auto* hint = settings.snakeNotificationPanel->Get<SnakeNotificationPanel>())
            hint->ShowNotification();
    }
}

void UIMenuManager::SetBankingButtonsEnabled(bool isEnabled) {
    settings.playButton->SetEnabled(isEnabled);
    settings.challengeButton->SetEnabled(isEnabled);
    settings.boostsShopButton->SetEnabled(isEnabled);
    settings.skinsShopButton->SetEnabled(isEnabled);
}

bool UIMenuManager::CheckUnlockLevelSkin() {
    const auto island = static_cast<std::size_t>(GameDataManager::LastOpenLocationIndex);
    if (island >= GameDataManager::Locations.size())
        return false;
    Game::SkinSettings* skin = GameDataManager::Locations[island].SkinSettings();
    if (!skin || skin->LevelUnlocked || GameDataManager::BonusLevelSettings.Active)
        return false;
    Challenge* challenge = ChallengeManager::CurrentChallenge();
    if (challenge && challenge->ChallengeType() == Game::Challenges_System::ChallengeType::UnlockRareSkin &&
        skin->SkinRarityType() == Game::SkinRarityType::Rare) {
        challenge->Advance(1);
    }
    GameDataManager::RateUsCanCheck = true;
    skin->UnlockLevel();
    return true;
}

void UIMenuManager::CheckAvailableRateUsPopup() {
    if (GameDataManager::RateUsWasActivated || !GameDataManager::RateUsCanCheck)
        return;
    const int skips = GameDataManager::RateUsSkipCount;
    const double hoursSinceSkip = TotalSeconds(WallClock::Now() - GameDataManager::LastSkipRateUsTime) / 3600;
    const bool isDue = (skips == 0 && GameDataManager::TotalGamePlayTime >= RateUsPlaySeconds) ||
                       (skips >= 1 && skips <= RateUsMostSkips && hoursSinceSkip >= RateUsHoursAfterSkip);
    if (isDue)
        OnRateUsButtonClick();
    GameDataManager::RateUsCanCheck = false;
}

void UIMenuManager::AnimationPreviewCoins() {
    AudioManager::PlaySfx(GameDataManager::AudioCollectCoins, 1);
    if (!settings.coinAnimationPreviewGameObject || !settings.spawnPointForFoodAnimationPreview ||
        !settings.targetForCoins || !settings.rootForAnimations) {
        Log::Error("Error?");
        return;
    }
    const Vector3 from = settings.spawnPointForFoodAnimationPreview->Position();
    const Vector3 to = settings.targetForCoins->Position();
    for (int index = 0; index < FlyingCoins; ++index) {
        SceneObject& coin = Instantiate(settings.coinAnimationPreviewGameObject,
                                        {.parent = *settings.rootForAnimations, .rotation = NoRotation});
        // A widget takes its place from its anchor once; the flight starts from the spawn point after that.
        if (const auto* rect = coin.Get<RectTransform>())
            rect->FollowParent();
        coin.SetPosition(from);
        const float delay = CoinSpacingSeconds * static_cast<float>(index);
        Tweens::Move(coin, to, CoinFlightSeconds).SetEase(Ease::InQuad).SetDelay(delay);
        const Ref<SceneObject> flying = coin;
        Tweens::Scale(coin, CoinSwellScale, CoinSwellSeconds)
            .SetDelay(delay)
            .Then(Tweens::Scale(coin, 1, CoinSettleSeconds))
            .OnComplete([flying] {
                if (flying)
                    flying->Destroy();
            });
    }
}

void UIMenuManager::AnimationTextCoins(int amount) {
    const float balance = GameCurrencyManager::CurrencyAmount();
    StartCountUp(balance, balance + static_cast<float>(amount));
}

void UIMenuManager::StartCountUp(float oldCoins, float newCoins) {
    // A later count-up takes over the label from one still running.
    coinsCountUp.Stop();
    coinsCountUp = StartRoutine(AnimationForCoins(oldCoins, newCoins));
}

Routine UIMenuManager::AnimationForCoins(float oldCoins, float newCoins) {
    float timer = 0;
    while (timer < CountUpSeconds) {
        timer += static_cast<float>(Time::Delta());
        const float share = std::clamp(timer / CountUpSeconds, 0.0f, 1.0f);
        const float shown = std::floor(oldCoins + (newCoins - oldCoins) * share);
        settings.coinsCountText->SetText(FormatNumber(shown));
        co_await NextFrame();
    }
    settings.coinsCountText->SetText(FormatNumber(std::floor(GameCurrencyManager::CurrencyAmount())));
}

void UIMenuManager::CheckEventRewardData() {
    const int place = EventManager::PlayerPositionEvent;
    if (place < 1 || place > PrizePlaces)
        return;
    const auto event = static_cast<std::size_t>(EventManager::CurrentEventIndex);
    const auto prize = static_cast<std::size_t>(place - 1);
    if (EventManager::CurrentEventIndex < 0 || event >= EventManager::Events.size() ||
        prize >= EventManager::Events[event].Rewards().size()) {
        Log::Error("Error?");
        return;
    }
    const Event::EventReward& reward = EventManager::Events[event].Rewards()[prize];
    if (reward.MoneyCount() > 0) {
        AnimationPreviewCoins();
        const float balance = GameCurrencyManager::CurrencyAmount();
        StartCountUp(balance - static_cast<float>(reward.MoneyCount()), balance);
    }
    if (reward.Skin() && settings.openEventSkinPanel)
        settings.openEventSkinPanel->Show();
}

} // namespace Zorvek::Scripts::UI
