// The weekly events, run one after another. While one runs the player works through fruit tasks, and the fruits that
// finished matches credit to them are the player's score against three rivals, who grow with each credit along a
// curve over the event's time. When the time is up places 1 to 3 win a prize and the next event begins; when none is
// left, the feature is off.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "game/Scripts/Game/Data/LocationProgress.h"
#include "game/Scripts/UI/Event/EnemyProgressionEvent.h"
#include "game/Scripts/UI/Event/EventSettings.h"
#include "game/Scripts/UI/Event/EventTask.h"
#include "game/Scripts/UI/Leaderboard/EnemyDataForLeaderBoard.h"

#include <vector>

namespace Zorvek::Scripts::Game {

using UI::Event::EnemyProgressionEvent;
using UI::Event::EventSettings;
using UI::Event::EventTask;
using UI::Leaderboard::EnemyDataForLeaderBoard;

class EventManager {
public:
    static constexpr int RivalCount = 3;
    // The place of a player who has not caught up with the last rival, before any fruit.
    static constexpr int LowestPlace = 523;

    static void Initialize();
    // Credits a finished match to the current task, the player's score and the rivals.
    static void UpdateEventData(const LocationProgress& locationProgress);
    // Moves on to the next task when the current one is full.
    static void CheckTask();
    // Ends the running event, pays its prize and starts the next.
    static void EventComplete();

    static void DefineTaskIndex();
    static void ActivateNextEvent();
    static void ResetEventProgress();
    static void CalculateReward();
    static void CreateDefaultLeaderBoard();
    static void UpdatePlayerPosition();
    static void UpdateEnemyData(int fruitsCount);

    static inline std::vector<EventSettings> Events;
    static inline std::vector<EventTask> Tasks;
    // Always three; most fruit first once the player is placed.
    static inline std::vector<EnemyDataForLeaderBoard> EnemyDataForLeaderBoardsEvent;
    static inline int PlayerTotalFruitsCountEvent = 0;
    // 1 to 523.
    static inline int PlayerPositionEvent = LowestPlace;
    // The number of the current task within the event, from 1.
    static inline int TaskCounter = 1;
    // Credits since the rivals last took new names.
    static inline int GameCounter = 0;
    // -1: no event runs.
    static inline int CurrentEventIndex = -1;
    // -1: none chosen.
    static inline int CurrentTaskIndex = -1;
    static inline int OldTaskIndex = 0;
    static inline DateTime EventStartTime;
    static inline DateTime EventEndTime;
    static inline EnemyProgressionEvent enemyProgressionEvent;
    // Raised when an event has ended and its prize is paid, and when the last one ended.
    static inline Signal<> eventCompleteAction;
    static inline Signal<> changeEventAction;
    // A task was completed and its animation has not been shown yet.
    static inline bool CanShowNotification = false;

private:
    static void LoadContent();
    static void FitProgressToContent();
    static void SaveRivals();
};

} // namespace Zorvek::Scripts::Game
