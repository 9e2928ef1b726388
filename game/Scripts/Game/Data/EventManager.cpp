/*
 * Runs the timed events: the current task, the player's fruit total and a board of simulated
 * rivals. Initialize loads the content, restores the saved progress and fits it to that content.
 * From then on UpdateEventData credits play to the task, the player and the rivals, and CheckTask
 * replaces a finished task. EventComplete pays the prize and moves to the next event. An index of
 * -1 means no event or no task, and the methods that need one return early on it.
 */
#include "game/Scripts/Game/Data/EventManager.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/Events/GameplayEvents.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/resources/Resources.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/ProgressCredits.h"
#include "game/Scripts/Game/Data/SaveKeys.h"

#include <algorithm>

namespace Zorvek::Scripts::Game {

namespace {

// Every fruit the task asks for must be available. A task without components passes, since all_of
// is true for an empty list.
bool CanBeDone(const EventTask& task) {
    return std::ranges::all_of(task.TaskComponents(), [](const UI::Event::TaskComponent& component) {
        return std::ranges::find(GameDataManager::AvailableFruits, component.FoodType()) !=
               GameDataManager::AvailableFruits.end();
    });
}

} // namespace

void EventManager::LoadContent() {
    // Saved indexes are positions in these lists, so adding or removing a file can change which
    // event or task an index means.
    Events.clear();
    for (const std::string& path : Resources::List("Events Settings")) {
        Events.push_back(Resources::Load(path).As<EventSettings>());
        // Rewards look up their skins here, so SkinsSettings must be filled before the events
        // load.
        for (UI::Event::EventReward& reward : Events.back().Rewards())
            reward.ResolveSkin(GameDataManager::SkinsSettings);
        Events.back().Initialize(Resources::NameIn(path));
    }
    Tasks.clear();
    for (const std::string& path : Resources::List("Event Tasks")) {
        Tasks.push_back(Resources::Load(path).As<EventTask>());
        Tasks.back().Initialize(Resources::NameIn(path));
    }
    enemyProgressionEvent = Resources::Load("Enemy Progression Event Settings").As<EnemyProgressionEvent>();
}

void EventManager::Initialize() {
    LoadContent();

    CurrentTaskIndex = SaveManager::Load(SaveKeys::CurrentTaskIndex, -1);
    TaskCounter = SaveManager::Load(SaveKeys::TaskCounter, 1);
    CurrentEventIndex = SaveManager::Load(SaveKeys::CurrentEventIndex, -1);
    EventStartTime = SaveManager::Load(SaveKeys::EventStartTime, WallClock::Now());
    // Has to run before the saved indexes are used to reach into Events and Tasks.
    FitProgressToContent();

    // At the very first launch this and the start of the first event below each choose a task, so the first task
    // shown is the second that can be done.
    if (CurrentTaskIndex == -1)
        DefineTaskIndex();

    if (SaveManager::Exists(SaveKeys::EnemyDataForLeaderBoardsEvent)) {
        EnemyDataForLeaderBoardsEvent =
            SaveManager::Load(SaveKeys::EnemyDataForLeaderBoardsEvent, std::vector<EnemyDataForLeaderBoard>{});
        if (EnemyDataForLeaderBoardsEvent.size() != RivalCount) {
            Log::Warning("{} held {} rivals; the board is brought to {}", SaveKeys::EnemyDataForLeaderBoardsEvent,
                         EnemyDataForLeaderBoardsEvent.size(), RivalCount);
            if (EnemyDataForLeaderBoardsEvent.size() > RivalCount)
                EnemyDataForLeaderBoardsEvent.resize(RivalCount);
            // Rivals that were saved keep their names and counts; only the empty places get
            // newcomers, starting at 0.
            while (EnemyDataForLeaderBoardsEvent.size() < RivalCount)
                EnemyDataForLeaderBoardsEvent.push_back({GameDataManager::GetName(), 0});
            SaveRivals();
        }
    } else {
        CreateDefaultLeaderBoard();
    }

    PlayerTotalFruitsCountEvent = SaveManager::Load(SaveKeys::PlayerTotalFruitsCountEvent, 0);
    // The place is worked out from the restored total and board, so both must be ready by now.
    UpdatePlayerPosition();

    ProgressCredits::ProgressChecked.Add(&CheckTask);

    if (CurrentEventIndex == -1) {
        ActivateNextEvent();
        // ActivateNextEvent has set the end time itself, or left the index at -1 when no event
        // remains, which must not be used to index Events below.
        return;
    }
    // An event whose end passed while the game was closed is ended by the event timer in its first frame.
    EventEndTime = EventStartTime + Events[static_cast<std::size_t>(CurrentEventIndex)].EventTime();
}

// Saved indexes that the content no longer has, after events or tasks were taken out, and an event that has already
// ended, start afresh; whatever fits is kept.
void EventManager::FitProgressToContent() {
    const int events = static_cast<int>(Events.size());
    // The range is tested before the event is looked up. With three events a saved 3 is dropped,
    // while -1 passes without a warning because it already means none.
    if (CurrentEventIndex < -1 || CurrentEventIndex >= events ||
        (CurrentEventIndex >= 0 && Events[static_cast<std::size_t>(CurrentEventIndex)].EventIsComplete())) {
        Log::Warning("{} was {}, which is no running event of the {}; the next event starts",
                     SaveKeys::CurrentEventIndex, CurrentEventIndex, events);
        CurrentEventIndex = -1;
        SaveManager::Save(SaveKeys::CurrentEventIndex, CurrentEventIndex);
    }
    const int tasks = static_cast<int>(Tasks.size());
    if (CurrentTaskIndex < -1 || CurrentTaskIndex >= tasks) {
        Log::Warning("{} was {}, outside the {} tasks; a new task is chosen", SaveKeys::CurrentTaskIndex,
                     CurrentTaskIndex, tasks);
        CurrentTaskIndex = -1;
        SaveManager::Save(SaveKeys::CurrentTaskIndex, CurrentTaskIndex);
    }
}

void EventManager::SaveRivals() {
    SaveManager::Save(SaveKeys::EnemyDataForLeaderBoardsEvent, EnemyDataForLeaderBoardsEvent);
}

void EventManager::CreateDefaultLeaderBoard() {
    EnemyDataForLeaderBoardsEvent.clear();
    for (int rival = 0; rival < RivalCount; ++rival)
        EnemyDataForLeaderBoardsEvent.push_back({GameDataManager::GetName(), 0});
    SaveRivals();
}

void EventManager::DefineTaskIndex() {
    OldTaskIndex = CurrentTaskIndex;
    const int count = static_cast<int>(Tasks.size());
    // Each task is looked at once at most: a full round ends on the task that was current.
    int index = CurrentTaskIndex;
    bool found = false;
    for (int visited = 0; visited < count && !found; ++visited) {
        // The search starts just after the current task and wraps round. With four tasks, current
        // 2 and task 3 not possible, it looks at 3 and then settles on 0. From -1 it begins at 0,
        // and with no tasks the loop never runs, so nothing is divided by zero.
        index = (index + 1) % count;
        found = CanBeDone(Tasks[static_cast<std::size_t>(index)]);
    }
    if (!found) {
        Log::Warning("No event task can be done with the fruits there are; the task stays as it was");
        return;
    }
    CurrentTaskIndex = index;
    SaveManager::Save(SaveKeys::CurrentTaskIndex, CurrentTaskIndex);
    // The chosen task starts over, even when a full round came back to the same one.
    Tasks[static_cast<std::size_t>(CurrentTaskIndex)].Reset();
}

void EventManager::UpdateEventData(const LocationProgress& locationProgress) {
    if (CurrentEventIndex == -1 || CurrentTaskIndex == -1)
        return;
    // The amount the task credits, not everything in locationProgress, goes to the player's total
    // and sets the rivals' gains.
    const int credited = Tasks[static_cast<std::size_t>(CurrentTaskIndex)].UpdateProgress(locationProgress);
    PlayerTotalFruitsCountEvent = SaturatingAdd(PlayerTotalFruitsCountEvent, credited);
    SaveManager::Save(SaveKeys::PlayerTotalFruitsCountEvent, PlayerTotalFruitsCountEvent);
    UpdateEnemyData(credited);
    // Must follow UpdateEnemyData, which changes the rivals' counts and leaves them in ascending
    // order.
    UpdatePlayerPosition();
}

void EventManager::UpdateEnemyData(int fruitsCount) {
    ++GameCounter;
    // In single precision.
    const float elapsed = static_cast<float>(TotalSeconds(WallClock::Now() - EventStartTime));
    // Elapsed time is held between 0 and this length, so a clock set back counts as the start and
    // an overdue event as the end. Halfway through, the share is 0.5.
    const float length =
        CurrentEventIndex >= 0
            ? static_cast<float>(TotalSeconds(Events[static_cast<std::size_t>(CurrentEventIndex)].EventTime()))
            : 0.0f;
    // An event of no length is over as soon as it starts.
    const float share = length > 0 ? std::clamp(elapsed, 0.0f, length) / length : 1.0f;
    const float factor = enemyProgressionEvent.Progression().Evaluate(share);
    for (EnemyDataForLeaderBoard& rival : EnemyDataForLeaderBoardsEvent) {
        // Each rival gets its own spread around the common factor. With a factor of 0.5 and 40
        // fruits credited, a rival gains roughly 16 to 24, cut to a whole number.
        const float spread = Random::Range(-0.1f, 0.1f);
        rival.FruitsCount =
            SaturatingAdd(rival.FruitsCount, static_cast<int>((factor + spread) * static_cast<float>(fruitsCount)));
    }
    // This ascending order is the one saved below; UpdatePlayerPosition turns it round before
    // reading the board.
    std::ranges::stable_sort(EnemyDataForLeaderBoardsEvent, std::ranges::less{}, &EnemyDataForLeaderBoard::FruitsCount);
    // Four, five or six.
    if (GameCounter > Random::Range(4, 7)) {
        // The limit is drawn anew on each call, so after one renaming the next comes on the fifth
        // call at the earliest and the seventh at the latest. Only the names change; the counts
        // stay.
        GameCounter = 0;
        for (EnemyDataForLeaderBoard& rival : EnemyDataForLeaderBoardsEvent)
            rival.Name = GameDataManager::GetName();
    }
    SaveRivals();
}

void EventManager::UpdatePlayerPosition() {
    // Descending order puts the lowest rival last, where back() reads it. The board must not be
    // empty.
    std::ranges::stable_sort(EnemyDataForLeaderBoardsEvent, std::ranges::greater{},
                             &EnemyDataForLeaderBoard::FruitsCount);
    const int player = PlayerTotalFruitsCountEvent;
    const int low = EnemyDataForLeaderBoardsEvent.back().FruitsCount;
    if (player > low) {
        // A rival level with the player ranks above.
        const auto ahead =
            std::ranges::count_if(EnemyDataForLeaderBoardsEvent, [player](const EnemyDataForLeaderBoard& rival) {
                return rival.FruitsCount >= player;
            });
        // With rivals at 90, 70 and 20 and the player at 70, two are level or ahead, so the place
        // is 3.
        PlayerPositionEvent = 1 + static_cast<int>(ahead);
    } else if (low == 0) {
        // Taken when neither the player nor the lowest rival has any fruit, as right after a
        // reset; it also keeps the division below from dividing by zero.
        PlayerPositionEvent = LowestPlace;
    } else {
        // In single precision, in this order: multiply, divide, add. Counts below nothing, which only a damaged
        // save holds, would reach places past the lowest.
        const float place = 523.0f + (-520.0f * static_cast<float>(player)) / static_cast<float>(low);
        PlayerPositionEvent = static_cast<int>(std::clamp(place, 1.0f, static_cast<float>(LowestPlace)));
    }
}

void EventManager::CheckTask() {
    if (CurrentEventIndex == -1 || CurrentTaskIndex == -1)
        return;
    EventTask& task = Tasks[static_cast<std::size_t>(CurrentTaskIndex)];
    if (!task.IsComplete())
        return;
    // Reset before the search, because DefineTaskIndex keeps the current task when none can be
    // done; it then starts over instead of being counted as finished again.
    task.Reset();
    TaskCounter = SaturatingAdd(TaskCounter, 1);
    SaveManager::Save(SaveKeys::TaskCounter, TaskCounter);
    CanShowNotification = true;
    DefineTaskIndex();
}

void EventManager::EventComplete() {
    if (CurrentEventIndex == -1)
        return;
    // The order matters. Marking the event complete makes the search in ActivateNextEvent pass
    // over it. The prize and the listeners come before that call, while the index, the total and
    // the place still belong to the ended event.
    Events[static_cast<std::size_t>(CurrentEventIndex)].Complete();
    CalculateReward();
    eventCompleteAction();
    ActivateNextEvent();
}

void EventManager::CalculateReward() {
    if (CurrentEventIndex == -1 || PlayerPositionEvent > 3 || PlayerPositionEvent < 1)
        return;
    const std::vector<UI::Event::EventReward>& rewards = Events[static_cast<std::size_t>(CurrentEventIndex)].Rewards();
    // Places count from 1 and rewards from 0, so second place takes rewards[1]. An event may list
    // fewer than three prizes.
    const auto place = static_cast<std::size_t>(PlayerPositionEvent - 1);
    if (place >= rewards.size()) {
        Log::Error("The event {} has no prize for place {}", Events[static_cast<std::size_t>(CurrentEventIndex)].Name(),
                   PlayerPositionEvent);
        return;
    }
    const UI::Event::EventReward& reward = rewards[place];
    // A prize without a skin skips this block and pays only its coins; a prize with one gives
    // both.
    if (SkinSettings* skin = reward.Skin()) {
        skin->UnlockSkin();
        Brantel::Scripts::Systems::AnalyticsSystem::Events::SkinUnlockEvent unlock;
        unlock.SkinName = ToLower(NameOf(skin->SkinType()));
        unlock.SkinRarity = ToLower(NameOf(skin->SkinRarityType()));
        unlock.UnlockType = "weekly_event_victory";
        Brantel::Scripts::Systems::AnalyticsSystem::AnalyticsManager::SendEvent(unlock);
        // A prize may be a skin the shop also sells, so what it offers at random may have run out.
        GameDataManager::CheckSkinsUnlocked();
        GameDataManager::ChangeSkin(*skin);
    }
    GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() +
                                           static_cast<float>(reward.MoneyCount()));
}

void EventManager::ActivateNextEvent() {
    // Remembered so that changeEventAction is raised only when a running event ends with none to
    // follow, and not at a launch that finds no event left.
    const int previous = CurrentEventIndex;
    ResetEventProgress();
    DefineTaskIndex();
    // The search starts from the first event each time, so the earliest one not yet complete is
    // taken.
    const auto next = std::ranges::find_if(Events, [](const EventSettings& event) { return !event.EventIsComplete(); });
    if (next == Events.end()) {
        CurrentEventIndex = -1;
        SaveManager::Save(SaveKeys::CurrentEventIndex, CurrentEventIndex);
        if (previous != -1)
            changeEventAction();
        return;
    }
    CurrentEventIndex = static_cast<int>(next - Events.begin());
    SaveManager::Save(SaveKeys::CurrentEventIndex, CurrentEventIndex);
    EventStartTime = WallClock::Now();
    // Only the start is saved; Initialize adds the event's length to it to get the end time back.
    SaveManager::Save(SaveKeys::EventStartTime, EventStartTime);
    EventEndTime = EventStartTime + next->EventTime();
}

void EventManager::ResetEventProgress() {
    TaskCounter = 1;
    SaveManager::Save(SaveKeys::TaskCounter, TaskCounter);
    PlayerTotalFruitsCountEvent = 0;
    SaveManager::Save(SaveKeys::PlayerTotalFruitsCountEvent, PlayerTotalFruitsCountEvent);
    for (EnemyDataForLeaderBoard& rival : EnemyDataForLeaderBoardsEvent)
        rival.FruitsCount = 0;
    SaveRivals();
    // With every count at 0 this puts the player at LowestPlace. It runs after the total and the
    // rivals are cleared, so that no old count reaches the new place.
    UpdatePlayerPosition();
}

} // namespace Zorvek::Scripts::Game
