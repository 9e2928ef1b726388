// Banking the last level when the menu comes up: the coins fly into the balance, the tally is banked, the next island
// may open with its skin, and the rate-us prompt or a hint may follow; the weekly event's prize is shown here too.
#include "engine/core/DateTime.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/UIMenuManager.h"

#include "game/Scripts/Game/Data/EventManager.h"

namespace Zorvek::Scripts::UI {

namespace {

// Seconds of play before the rating prompt first comes; the hours it waits after a skip; the last skip after which
// it still comes.
constexpr int RateUsFirstPlaySeconds = 300;
constexpr int RateUsSkipWaitHours = 24;
constexpr int RateUsLastSkip = 2;

} // namespace

// For now only the first menu of the process is marked as passed, so that later menus keep their layout; the coins,
// the tally, the opening of islands and the prompts are not banked here yet.
Routine UIMenuManager::CalculateProgress() {
    co_await NextFrame();
    isFirstStart = false;
}

void UIMenuManager::AnimationPreviewCoins() {}

void UIMenuManager::AnimationTextCoins(int) {}

// The prompt comes only right after an island opened, once for each opening: first after five minutes of play, then
// a day after each of the first two skips, and never after the third.
void UIMenuManager::CheckAvailableRateUsPopup() {
    if (GameDataManager::RateUsWasActivated || !GameDataManager::RateUsCanCheck)
        return;
    const int skips = GameDataManager::RateUsSkipCount;
    const bool isDue =
        (skips == 0 && GameDataManager::TotalGamePlayTime >= RateUsFirstPlaySeconds) ||
        (skips >= 1 && skips <= RateUsLastSkip &&
         WallClock::Now() - GameDataManager::LastSkipRateUsTime >= std::chrono::hours(RateUsSkipWaitHours));
    if (isDue)
        OnRateUsButtonClick();
    GameDataManager::RateUsCanCheck = false;
}

bool UIMenuManager::CheckUnlockLevelSkin() {
    return false;
}

// The event's prize is already paid; places below the third win nothing to show.
void UIMenuManager::CheckEventRewardData() {
    const int place = EventManager::PlayerPositionEvent;
    const int index = EventManager::CurrentEventIndex;
    if (place < 1 || place > 3 || index < 0 || index >= static_cast<int>(EventManager::Events.size()))
        return;
    const auto& rewards = EventManager::Events[static_cast<std::size_t>(index)].Rewards();
    if (static_cast<std::size_t>(place) > rewards.size())
        return;
    const EventReward& reward = rewards[static_cast<std::size_t>(place - 1)];
    if (reward.MoneyCount() > 0)
        AnimationPreviewCoins();
    if (reward.Skin() && settings.openEventSkinPanel)
        settings.openEventSkinPanel->Show();
}

} // namespace Zorvek::Scripts::UI
