// The game's save keys. Each text is its constant's name; per-item keys add a name to a prefix where they are used.
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::SaveKeys {

// The game data store.
constexpr const char* SnakeInventory = "SnakeInventory";
constexpr const char* ProgressInventory = "ProgressInventory";
constexpr const char* LastOpenLocationIndex = "LastOpenLocationIndex";
constexpr const char* SnakeScores = "SnakeScores";
constexpr const char* ProgressScores = "ProgressScores";
constexpr const char* CurrentSkinType = "CurrentSkinType";
constexpr const char* CurrentBoostType = "CurrentBoostType";
constexpr const char* AvailableFruits = "AvailableFruits";
constexpr const char* TotalGamePlayTime = "TotalGamePlayTime";
constexpr const char* RateUsWasActivated = "RateUsWasActivated";
constexpr const char* FiveStarsForRateUsWasActivated = "FiveStarsForRateUsWasActivated";
constexpr const char* RateUsSkipCount = "RateUsSkipCount";
constexpr const char* LastSkipRateUsTime = "LastSkipRateUsTime";
constexpr const char* StartsCount = "StartsCount";
constexpr const char* AllRandomCommonSkinsUnlocked = "AllRandomCommonSkinsUnlocked";
constexpr const char* AllRandomRareSkinsUnlocked = "AllRandomRareSkinsUnlocked";

// Written by the main menu, read by the data store.
constexpr const char* PlayerName = "PlayerName";
constexpr const char* CurrentLocationIndex = "CurrentLocationIndex";

// The first-play tutorial.
constexpr const char* TutorialCompleted = "TutorialCompleted";

// The daily challenge.
constexpr const char* ChallengeActionsAmount = "ChallengeActionsAmount";
constexpr const char* ChallengeState = "ChallengeState";
constexpr const char* CurrentChallengeIndex = "CurrentChallengeIndex";
constexpr const char* ActionAmount = "ActionAmount";
constexpr const char* LastClaimTime = "LastClaimTime";
constexpr const char* LastSkipTimerTime = "LastSkipTimerTime";
constexpr const char* ChallengeIsActive = "ChallengeIsActive";

// The global leaderboard.
constexpr const char* EnemyDataForLeaderBoards = "EnemyDataForLeaderBoards";
constexpr const char* PlayerTotalFruitsCount = "PlayerTotalFruitsCount";

// The weekly event.
constexpr const char* EnemyDataForLeaderBoardsEvent = "EnemyDataForLeaderBoardsEvent";
constexpr const char* PlayerTotalFruitsCountEvent = "PlayerTotalFruitsCountEvent";
constexpr const char* CurrentEventIndex = "CurrentEventIndex";
constexpr const char* CurrentTaskIndex = "CurrentTaskIndex";
constexpr const char* TaskCounter = "TaskCounter";
constexpr const char* EventStartTime = "EventStartTime";

} // namespace Zorvek::Scripts::Game::SaveKeys
