#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/Events/GameplayEvents.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/PreviewSkinForShop.h"
#include "game/Scripts/UI/ScreenFeedback.h"
#include "game/Scripts/UI/SkinsShopManager.h"

namespace Zorvek::Scripts::UI {

namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Brantel::Scripts::Systems::AnalyticsSystem::AnalyticsManager;
using Brantel::Scripts::Systems::AnalyticsSystem::Events::SkinUnlockEvent;
using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;

// The roulette waits RouletteFirstStep before its first cell and RouletteStepGrowth longer before each next one.
constexpr float RouletteFirstStep = 0.15f;
constexpr float RouletteStepGrowth = 0.05f;
// The prize cell's swell and each half of it.
constexpr float PrizePulse = 1.1f;
constexpr float PrizePulseHalf = 0.1f;

// The free coins: how many fly, their flight and the stagger between them, and their swell on the way.
constexpr int FlyingCoins = 10;
constexpr float CoinFlightSeconds = 0.5f;
constexpr float CoinStagger = 0.05f;
constexpr float CoinSwell = 1.5f;
constexpr float CoinSwellSeconds = 0.3f;
constexpr float CoinShrinkSeconds = 0.2f;
// The balance's swell as the coins come, and the seconds the count takes to reach the new balance.
constexpr float BalancePulse = 1.2f;
constexpr float CountSeconds = 1;

} // namespace

void SkinsShopManager::UnlockSkin(Game::SkinSettings& skin, const std::string& unlockType) {
    skin.UnlockSkin();
    SkinUnlockEvent unlock;
    unlock.SkinName = ToLower(NameOf(skin.SkinType()));
    unlock.SkinRarity = ToLower(NameOf(skin.SkinRarityType()));
    unlock.UnlockType = unlockType;
    AnalyticsManager::SendEvent(unlock);
    GameDataManager::CheckSkinsUnlocked();
    GameDataManager::ChangeSkin(skin);
    SelectedAnySkin = &skin;
    // A skin won at random is shown by the roulette's end.
    if (skin.UnlockType() == UnlockType::Random)
        return;
    UpdateShop();
    for (const Ref<PreviewSkinForShop>& cell : CellsOf(skin.SkinRarityType())) {
        if (PreviewSkinForShop* shown = cell.Get(); shown && shown->SkinSettings() == &skin)
            shown->ShowUnlockSkinVfx();
    }
}

std::vector<Ref<PreviewSkinForShop>> SkinsShopManager::RandomCandidates(SkinRarityType rarity) {
    std::vector<Ref<PreviewSkinForShop>> candidates;
    for (const Ref<PreviewSkinForShop>& cell : CellsOf(rarity)) {
        const PreviewSkinForShop* shown = cell.Get();
        const Game::SkinSettings* skin = shown ? shown->SkinSettings() : nullptr;
        // Every locked common skin is in the draw; of the rare ones only those that are won at random, as the
        // all-unlocked flags count them.
        const bool isDrawn = rarity == SkinRarityType::Common || (skin && skin->UnlockType() == UnlockType::Random);
        if (skin && !skin->Unlocked && isDrawn)
            candidates.push_back(cell);
    }
    return candidates;
}

void SkinsShopManager::BuyRandomSkin(SkinRarityType rarity, int price) {
    const bool hasCandidate = !RandomCandidates(rarity).empty();
    if (!hasCandidate || GameCurrencyManager::CurrencyAmount() < static_cast<float>(price)) {
        // Nothing to win or too little to pay: no coin is taken. The flags may have gone stale after a skin won
        // elsewhere, so they are worked out again before the buttons are.
        GameDataManager::CheckSkinsUnlocked();
        DeactivateTouchManager::ActivateTouch();
        UpdateShop();
        return;
    }
    GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() - static_cast<float>(price));
    if (rarity == SkinRarityType::Common)
        UnlockRandomCommonSkin("random_currency");
    else
        UnlockRandomRareSkin();
}

void SkinsShopManager::OnUnlockRandomCommonSkinForCurrencyButtonClick() {
    ClickFeedback();
    BuyRandomSkin(SkinRarityType::Common, GameDataManager::COMMON_SKIN_PRICE);
}

void SkinsShopManager::OnUnlockRandomRareSkinForCurrencyButtonClick() {
    ClickFeedback();
    BuyRandomSkin(SkinRarityType::Rare, GameDataManager::RARE_SKIN_PRICE);
}

void SkinsShopManager::RequestRewardedAd(const std::string& placement, void (SkinsShopManager::*callback)(bool)) {
    DeactivateTouchManager::DeactivateTouch();
    AdvertisingManager::ShowRewardedAd(placement, {this, callback});
}

void SkinsShopManager::OnUnlockRandomCommonSkinForAdvButtonClick() {
    ClickFeedback();
    // No ad is asked for a prize that is not there.
    if (RandomCandidates(SkinRarityType::Common).empty()) {
        GameDataManager::CheckSkinsUnlocked();
        UpdateShop();
        return;
    }
    RequestRewardedAd("random_common_skin_ads", &SkinsShopManager::CheckUnlockRandomCommonSkin);
}

void SkinsShopManager::CheckUnlockRandomCommonSkin(bool success) {
    if (success)
        UnlockRandomCommonSkin("random_ads");
    else
        DeactivateTouchManager::ActivateTouch();
}

void SkinsShopManager::UnlockRandomCommonSkin(const std::string& unlockType) {
    UnlockRandomSkin(RandomCandidates(SkinRarityType::Common), unlockType);
}

void SkinsShopManager::UnlockRandomRareSkin() {
    UnlockRandomSkin(RandomCandidates(SkinRarityType::Rare), "random_currency");
}

void SkinsShopManager::UnlockRandomSkin(std::vector<Ref<PreviewSkinForShop>> candidates,
                                        const std::string& unlockType) {
    if (candidates.empty()) {
        GameDataManager::CheckSkinsUnlocked();
        DeactivateTouchManager::ActivateTouch();
        UpdateShop();
        return;
    }
    // Drawn one by one into the roulette's order; the last drawn is the prize.
    std::vector<Ref<PreviewSkinForShop>> roulette;
    while (!candidates.empty()) {
        const int index = Random::Range(0, static_cast<int>(candidates.size()));
        roulette.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
    Game::SkinSettings& prize = *roulette.back()->SkinSettings();
    UnlockSkin(prize, unlockType);
    if (!Object().IsActive()) {
        // A closed shop runs no roulette; its screen is handed back at once.
        FinishAnimation();
        return;
    }
    StartRoutine(ShowAnimationForOpenSkin(std::move(roulette), &prize));
}

Routine SkinsShopManager::ShowAnimationForOpenSkin(std::vector<Ref<PreviewSkinForShop>> cells,
                                                   Game::SkinSettings* prize) {
    isAnimating = true;
    // Cells take taps too; nothing is to interrupt the roulette.
    DeactivateTouchManager::DeactivateTouch();
    ChangeShopButtonsStateAction(false);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        co_await Seconds(RouletteFirstStep + RouletteStepGrowth * static_cast<float>(index));
        // Cells made again meanwhile have left their places empty; those are skipped.
        if (index > 0) {
            if (PreviewSkinForShop* previous = cells[index - 1].Get())
                previous->ShowOutline(false);
        }
        if (PreviewSkinForShop* current = cells[index].Get())
            current->ShowOutline(true);
    }
    if (PreviewSkinForShop* last = cells.back().Get())
        last->ShowOutline(false);
    for (const Ref<PreviewSkinForShop>& cell : CellsOf(prize->SkinRarityType())) {
        PreviewSkinForShop* shown = cell.Get();
        if (!shown || shown->SkinSettings() != prize)
            continue;
        SceneObject& object = shown->Object();
        Tweens::Kill(object);
        Tweens::Scale(object, PrizePulse, PrizePulseHalf).Then(Tweens::Scale(object, 1, PrizePulseHalf));
        shown->ShowUnlockSkinVfx();
    }
    FinishAnimation();
}

void SkinsShopManager::FinishAnimation() {
    isAnimating = false;
    UpdateShop();
    ChangeShopButtonsStateAction(true);
    DeactivateTouchManager::ActivateTouch();
}

void SkinsShopManager::OnUnlockRareAdvButtonClick() {
    ClickFeedback();
    RequestRewardedAd("cpecific_rare_skin_ads", &SkinsShopManager::UnlockRareAdv);
}

void SkinsShopManager::OnUnlockEpicAdvButtonClick() {
    ClickFeedback();
    RequestRewardedAd("specific_epic_skin_ads", &SkinsShopManager::UnlockEpicAdv);
}

void SkinsShopManager::OnUnlockEventAdvButtonClick() {
    ClickFeedback();
    RequestRewardedAd("specific_event_skin_ads", &SkinsShopManager::UnlockEventAdv);
}

void SkinsShopManager::UnlockRareAdv(bool success) {
    UnlockChosenSkinAdv(success);
}

void SkinsShopManager::UnlockEpicAdv(bool success) {
    UnlockChosenSkinAdv(success);
}

void SkinsShopManager::UnlockEventAdv(bool success) {
    UnlockChosenSkinAdv(success);
}

void SkinsShopManager::UnlockChosenSkinAdv(bool success) {
    DeactivateTouchManager::ActivateTouch();
    Game::SkinSettings* skin = SelectedLockedSkin;
    if (!success || !skin || skin->Unlocked)
        return;
    skin->UnlockAdv();
    UpdateShop();
    if (skin->AdvCountUnlocked >= skin->AvdCountForUnlock()) {
        SelectedLockedSkin = nullptr;
        UnlockSkin(*skin, "specific_ads");
    }
}

void SkinsShopManager::OnGetFreeCoinsButtonClick() {
    ClickFeedback();
    RequestRewardedAd("get_coins", &SkinsShopManager::GetFreeCoinsForAdv);
}

void SkinsShopManager::GetFreeCoinsForAdv(bool complete) {
    if (!complete) {
        DeactivateTouchManager::ActivateTouch();
        return;
    }
    SceneObject& balance = settings.currentCoinsText->Object();
    Tweens::Kill(balance);
    Tweens::Scale(balance, BalancePulse, 0.1f).Then(Tweens::Scale(balance, 1, 0.2f));
    if (!Object().IsActive()) {
        // The coins are paid even where the shop has closed meanwhile.
        GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() +
                                               static_cast<float>(GameDataManager::COINS_FOR_ADVERTISING));
        FinishAnimation();
        return;
    }
    StartRoutine(CoinsAnimation());
}

Routine SkinsShopManager::CoinsAnimation() {
    isAnimating = true;
    AudioManager::PlaySfx(GameDataManager::AudioCollectCoins, 1);
    const int from = static_cast<int>(GameCurrencyManager::CurrencyAmount());
    const int to = from + GameDataManager::COINS_FOR_ADVERTISING;
    GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() +
                                           static_cast<float>(GameDataManager::COINS_FOR_ADVERTISING));
    ChangeShopButtonsStateAction(false);
    FlyCoins();
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        const float share = std::clamp(timer, 0.0f, CountSeconds) / CountSeconds;
        settings.currentCoinsText->SetText(
            std::to_string(static_cast<int>(static_cast<float>(from) + share * static_cast<float>(to - from))));
        if (timer >= CountSeconds)
            break;
        co_await NextFrame();
    }
    FinishAnimation();
}

void SkinsShopManager::FlyCoins() {
    const Vector3 start = settings.spawnPoint->Position();
    const Vector3 end = settings.target->Position();
    for (int index = 0; index < FlyingCoins; ++index) {
        SceneObject& coin = Instantiate(settings.coinPreviewGameObject, {.parent = *settings.root});
        coin.SetPosition(start);
        const float delay = CoinStagger * static_cast<float>(index);
        Tweens::Move(coin, end, CoinFlightSeconds).SetDelay(delay).SetEase(Ease::InQuad);
        Ref<SceneObject> flying = coin;
        Tweens::Scale(coin, CoinSwell, CoinSwellSeconds)
            .SetDelay(delay)
            .Then(Tweens::Scale(coin, 1, CoinShrinkSeconds))
            .OnComplete({&coin, [flying] {
                             if (SceneObject* landed = flying.Get())
                                 landed->Destroy();
                         }});
    }
}

} // namespace Zorvek::Scripts::UI
