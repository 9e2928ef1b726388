/*
 * Ties the planning of notifications to the game's going offline and coming back. Going offline
 * fills the seven day slots in order, first with the texts whose conditions hold for the player,
 * then with general ones picked at random. Each text is stored in one static list and handed to
 * the local notifications system with its delay. That list also marks the plan as made, so it has
 * to be emptied on return before a new plan can be drawn up.
 */
#include "game/Scripts/Game/Notifications/GameNotificationsManager.h"

#include "engine/core/Random.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/LocalNotificationsSystem/LocalNotificationsManager.h"
#include "framework/Scripts/Systems/OfflineSystem/OfflineManager.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/Game/Notifications/EmojiManager.h"

#include <algorithm>

namespace Zorvek::Scripts::Game::Notifications {

void GameNotificationsManager::Initialize() {
    OfflineManager::OnGoToOffline.Add(&CalculateNotifications);
    OfflineManager::OnReturnToOnline.Add(&ClearNotifications);
}

void GameNotificationsManager::ClearNotifications() {
    Notifications.clear();
}

void GameNotificationsManager::CalculateNotifications() {
    // The phone reports leaving the front twice; the plan made the first time stands until the return.
    if (!Notifications.empty())
        return;
    // Worked out once for the whole plan, so that all slots shift by the same amount and stay on
    // separate days.
    const TimeSpan extra = CalculateExtraTime();
    const Game::NotificationsSettings& texts = GameDataManager::NotificationsSettings;
    int slot = 0;
    // Each push takes the next free slot, so a condition that fails leaves no gap. At most three
    // pushes come before the general texts, which keeps the index within the seven times.
    const auto push = [&slot, extra](const std::string& title, const std::string& body) {
        PushNotification(title, body, TimesForNotifications[static_cast<std::size_t>(slot)], extra);
        ++slot;
    };

    // Coins alone are not enough: a skin of the kind they can buy must still be locked. Both kinds
    // share one text, so this takes one slot at most.
    const float coins = GameCurrencyManager::CurrencyAmount();
    if ((coins >= static_cast<float>(GameDataManager::COMMON_SKIN_PRICE) &&
         !GameDataManager::AllRandomCommonSkinsUnlocked) ||
        (coins >= static_cast<float>(GameDataManager::RARE_SKIN_PRICE) &&
         !GameDataManager::AllRandomRareSkinsUnlocked)) {
        const auto& text = texts.UnlockNewSkinNotification();
        push(text.Title(), text.Body() + " " + EmojiManager::HeartsEyesEmoji + "!!!");
    }
    const Challenge* challenge = ChallengeManager::CurrentChallenge();
    if (ChallengeManager::ChallengeIsActive() && challenge &&
        challenge->CurrentState() == ChallengeState::Uncompleted) {
        const auto& text = texts.DailyTaskAvailableNotification();
        push(text.Title(), text.Body() + " " + EmojiManager::ExplodingHeadEmoji + "!!!");
    }
    if (LeaderBoardManager::IsMoveUpPosition()) {
        const auto& text = texts.MoveUpLeaderboardNotification();
        push(text.Title(), text.Body() + " " + EmojiManager::HeartsEyesEmoji + "!!!");
    }

    // Without general texts the remaining slots stay empty.
    const int general = std::min(static_cast<int>(texts.DefaultNotifications().size()), MaxDefaultNotifications);
    if (general == 0)
        return;
    while (slot < SlotCount) {
        // The same pick chooses text, emoji and ending, which is why the count is capped at the
        // three emoji. Picks are independent, so a text can come up on several days.
        const int pick = Random::Range(0, general);
        const auto& text = texts.DefaultNotifications()[static_cast<std::size_t>(pick)];
        push(text.Title(), text.Body() + " " + EmojiManager::DefaultEmoji[static_cast<std::size_t>(pick)] +
                               (pick == 0 ? "!!!" : "?"));
    }
}

namespace {

// Today at the slot's time of day, that many days on.
DateTime TargetOf(TimeSpan slot) {
    // Counted from midnight, so a slot of one day, 15 hours and 10 minutes means 15:10 tomorrow,
    // whatever the time is now.
    return DateOf(WallClock::Now()) + slot;
}

} // namespace

TimeSpan GameNotificationsManager::CalculateExtraTime() {
    const TimeSpan untilFirst = TargetOf(TimesForNotifications[0]) - WallClock::Now();
    if (untilFirst < std::chrono::seconds(LocalNotificationsManager::MinAcceptedFirstNotificationDelayInSeconds))
        return std::chrono::days(1);
    return TimeSpan::zero();
}

void GameNotificationsManager::PushNotification(const std::string& tittle, const std::string& body, TimeSpan timeTarget,
                                                TimeSpan extraTime) {
    Notification notification;
    notification.title = tittle;
    notification.body = body;
    // At 20:00 the first slot, 19:20 today, is 40 minutes past; the extra day turns that into a
    // delay of 23 hours and 20 minutes.
    notification.firstDisplayDelay = (TargetOf(timeTarget) - WallClock::Now()) + extraTime;
    notification.repeatTimes = 0;
    notification.repeatDelay = TimeSpan::zero();
    Notifications.push_back(notification);
    LocalNotificationsManager::ScheduleNotification(Notifications.back());
}

} // namespace Zorvek::Scripts::Game::Notifications
