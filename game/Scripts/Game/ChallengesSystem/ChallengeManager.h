// The one daily challenge in play. Once it is claimed a wait runs to the midnight after the claim day; then the next
// challenge is drawn, more often of kinds with more left to do. The wait can be skipped once a calendar day.
#pragma once

#include "engine/core/DateTime.h"
#include "game/Scripts/Game/ChallengesSystem/Challenge.h"
#include "game/Scripts/Game/Data/LocationProgress.h"
#include "game/Scripts/Game/Data/SkinRarityType.h"

#include <memory>
#include <vector>

namespace Zorvek::Scripts::Game::Challenges_System {

class ChallengeManager {
public:
    static constexpr int SecondsInDay = 86400;

    static void Initialize();
    // Counts the wait down and draws the next challenge when it is over. Does nothing while a challenge is active.
    static void CheckTimer();
    static void ChooseNextChallenge();
    // Whether the wait may be skipped: not yet on the calendar day of the last skip.
    static bool CheckIfCanSkipTimer();
    // The caller then draws the next challenge.
    static void SkipTimer();
    // The draw list: each challenge once, skin challenges once per locked skin of their rarity, fruit challenges once
    // per time their fruit is listed as available.
    static void UpdateAvailableChallenges();
    // Hears each state change of the current challenge; a claim starts the wait.
    static void Claim();

    // Advances the current challenge when it is of that kind. The one way game code credits a challenge.
    static void Credit(ChallengeType type, int amount);

    static Challenge* CurrentChallenge() { return currentChallenge; }
    // False while the next challenge is awaited.
    static bool ChallengeIsActive() { return challengeIsActive; }
    // Seconds left of the wait.
    static int TimerForNextChallenge() { return timerForNextChallenge; }

    static inline std::vector<std::unique_ptr<Challenge>> challenges;
    static inline std::vector<int> availableChallengesIndexes;
    static inline DateTime lastClaimTime = EarliestDateTime;
    static inline DateTime lastSkipTimerTime = EarliestDateTime;
    static inline int currentChallengeIndex = 0;

private:
    static void MakeCurrent(int index);
    static void SetChallengeIsActive(bool active);
    static void CreditSkin(SkinRarityType rarity);
    static void CreditFruits(const LocationProgress& result);
    static void CreditCoins(int coins);

    static inline Challenge* currentChallenge = nullptr;
    static inline bool challengeIsActive = true;
    static inline int timerForNextChallenge = 0;
};

} // namespace Zorvek::Scripts::Game::Challenges_System
