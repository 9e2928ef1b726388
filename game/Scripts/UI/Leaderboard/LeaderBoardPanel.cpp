/*
 * Fills the standings and the balance each time the panel is enabled, and runs the coin offer from
 * popup to payment. The bonus button starts a rewarded ad, whose result comes back to
 * GetCoinsForAdvertising; a completed one sets bonusIsUsed and starts AnimationForCoins. That flag
 * closes the offer for as long as this panel object lives, and OnFrame turns it into the look of
 * the button.
 */
#include "game/Scripts/UI/Leaderboard/LeaderBoardPanel.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/Leaderboard/LeaderBoardPosition.h"
#include "game/Scripts/UI/ScreenFeedback.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zorvek::Scripts::UI::Leaderboard {

namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Brantel::Scripts::Systems::AudioSystem::AudioManager;
using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;

constexpr const char* BonusPlacement = "coins_leaderboard";
// Places above this are the top five, where the player stands among the rivals.
constexpr int TopPlaces = 5;
// The effect looks as if it had been running this long already, in seconds.
constexpr float WarmUpLeast = 5;
constexpr float WarmUpMost = 10;
// The popup's coin springs from half its size.
constexpr float CoinStartScale = 0.5f;
constexpr float CoinSpringSeconds = 1;
constexpr float BalancePulse = 1.2f;
// Each flying coin leaves this long after the one before, flies for this long and swells on the way.
constexpr float CoinLag = 0.05f;
constexpr float CoinFlightSeconds = 0.5f;
constexpr float CoinSwell = 1.5f;
constexpr float CoinSwellSeconds = 0.3f;
constexpr float CoinShrinkSeconds = 0.2f;
constexpr float CountUpSeconds = 1;

// Cuts the fraction off, so 99.9 reads 99 and a running count never shows a coin not yet reached.
std::string Whole(float amount) {
    return fmt::format("{}", static_cast<long long>(amount));
}

} // namespace

LeaderBoardPanel::LeaderBoardPanel(const Settings& settings) : settings(settings) {}

void LeaderBoardPanel::OnCreate() {
    GameCurrencyManager::OnGameCurrencyChange.Add(this, &LeaderBoardPanel::CurrencyChange);
    settings.coinsCountBonusText->SetText(fmt::format("+{}", GameDataManager::COINS_FOR_ADVERTISING));
}

void LeaderBoardPanel::OnDestroy() {
    GameCurrencyManager::OnGameCurrencyChange.Remove(this, &LeaderBoardPanel::CurrencyChange);
}

void LeaderBoardPanel::OnEnable() {
    if (settings.vfx)
        settings.vfx->Simulate(Random::Range(WarmUpLeast, WarmUpMost));
    settings.currentCoinsText->SetText(Whole(GameCurrencyManager::CurrencyAmount()));
    // The place comes first, as FillRows reads PlayerPosition to choose the player's row.
    LeaderBoardManager::UpdatePlayerPosition();
    FillRows();
}

// Deals the rivals out in list order over the rows and puts the player among them or on the last
// row. With six rows, five rivals and place 3, rows 1, 2, 4 and 5 take the first four rivals, row
// 3 the player, and row 6 is hidden. With place 9, rows 1 to 5 take the rivals and row 6 shows the
// player with a 9.
void LeaderBoardPanel::FillRows() {
    const auto& rivals = LeaderBoardManager::EnemyDataForLeaderBoards;
    const int place = LeaderBoardManager::PlayerPosition;
    const bool isInTop = place <= TopPlaces;
    const auto& rows = settings.leaderBoardPositions;
    std::size_t nextRival = 0;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        LeaderBoardPosition* row = rows[index].Get();
        // An empty slot still counts as a place but uses up no rival.
        if (!row)
            continue;
        const int rowPlace = static_cast<int>(index) + 1;
        const bool isLast = index + 1 == rows.size();
        if ((isInTop && rowPlace == place) || (!isInTop && isLast)) {
            row->Object().Show();
            row->SetData(place, GameDataManager::PlayerName, LeaderBoardManager::PlayerTotalFruitsCount, true);
            continue;
        }
        // The player's row is already dealt with, so this hides the spare last row or one with no
        // rival left.
        if ((isInTop && isLast) || nextRival >= rivals.size()) {
            row->Object().Hide();
            continue;
        }
        row->Object().Show();
        const EnemyDataForLeaderBoard& rival = rivals[nextRival++];
        row->SetData(rowPlace, rival.Name, rival.FruitsCount, false);
    }
}

void LeaderBoardPanel::OnFrame() {
    // Asked anew on each frame, since an ad can become ready or stop being ready while the panel
    // is open.
    const bool isOffered = AdvertisingManager::IsRewardedAdAvailable() && !bonusIsUsed;
    settings.bonusButtonActive->SetShown(isOffered);
    settings.bonusButtonInactive->SetShown(!isOffered);
}

void LeaderBoardPanel::CurrencyChange(float amount, float /*deltaAmount*/) {
    settings.currentCoinsText->SetText(Whole(amount));
}

void LeaderBoardPanel::OnShowBonusPopupClick() {
    ClickFeedback();
    settings.bonusPopup->Show();
    SceneObject& coin = *settings.coin;
    // A spring still running from an earlier opening would go on writing the scale, so it is ended
    // before the restart.
    Tweens::Kill(coin);
    coin.SetLocalScale(CoinStartScale);
    Tweens::Scale(coin, 1, CoinSpringSeconds).SetEase(Ease::OutElastic);
}

void LeaderBoardPanel::OnNoThanksButtonClick() {
    ClickFeedback();
    settings.bonusPopup->Hide();
}

void LeaderBoardPanel::OnBackButtonClick() {
    ClickFeedback();
    Object().Hide();
}

void LeaderBoardPanel::OnBonusButtonClick() {
    ClickFeedback();
    settings.bonusPopup->Hide();
    // The bonus is paid once a menu, however the popup was reached.
    if (bonusIsUsed)
        return;
    // Touch stays off until the ad reports back; GetCoinsForAdvertising turns it on again before
    // it looks at the result, so a failed ad gives the menu back too.
    DeactivateTouchManager::DeactivateTouch();
    AdvertisingManager::ShowRewardedAd(BonusPlacement, {this, &LeaderBoardPanel::GetCoinsForAdvertising});
}

void LeaderBoardPanel::GetCoinsForAdvertising(bool complete) {
    DeactivateTouchManager::ActivateTouch();
    if (!complete || bonusIsUsed)
        return;
    bonusIsUsed = true;
    Pulse(settings.currentCoinsText->Object(), BalancePulse, false);
    StartRoutine(AnimationForCoins());
}

Routine LeaderBoardPanel::AnimationForCoins() {
    AudioManager::PlaySfx(GameDataManager::AudioCollectCoins, 1);
    const float oldAmount = GameCurrencyManager::CurrencyAmount();
    const float newAmount = oldAmount + static_cast<float>(GameDataManager::COINS_FOR_ADVERTISING);
    // Paid before the first coin flies, so the amount does not hang on the animation reaching its
    // end.
    GameCurrencyManager::SetCurrencyAmount(newAmount);

    const Vector3 start = settings.spawnPoint->Position();
    const Vector3 end = settings.target->Position();
    for (int index = 0; index < FlyingCoins; ++index) {
        SceneObject& coin = Instantiate(settings.coinPreviewGameObject,
                                        {.parent = *settings.root, .position = start, .rotation = NoRotation});
        // Coin 0 leaves at once and coin 9 after 0.45 seconds, landing at 0.95, just before the
        // count ends at 1.
        const float delay = static_cast<float>(index) * CoinLag;
        Tweens::Move(coin, end, CoinFlightSeconds).SetEase(Ease::InQuad).SetDelay(delay);
        const Ref<SceneObject> flying = coin;
        // Swell and shrink add up to the flight's 0.5 seconds, so a coin is removed as it arrives.
        // The callbacks hold a Ref and test it, as the coin may be gone by then.
        Tweens::Scale(coin, CoinSwell, CoinSwellSeconds).SetDelay(delay).OnComplete([flying] {
            if (!flying)
                return;
            Tweens::Scale(*flying, 1, CoinShrinkSeconds).OnComplete([flying] {
                if (flying)
                    flying->Destroy();
            });
        });
    }

    // The menu's clock, from this frame on, as the coins fly.
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        // The share stops at 1, so a late frame cannot overshoot: from 100 to 150, 0.5 seconds
        // read 125 and 1.2 seconds read 150.
        const float share = std::min(timer, CountUpSeconds) / CountUpSeconds;
        settings.currentCoinsText->SetText(Whole(oldAmount + share * (newAmount - oldAmount)));
        if (timer >= CountUpSeconds)
            break;
        co_await NextFrame();
    }
}

} // namespace Zorvek::Scripts::UI::Leaderboard
