/*
 * Checks the weekly event: which task is current, how a match is credited, how rivals and the
 * player's place follow, and what the prizes change. The helpers write small task and event assets
 * onto a Phone before its launch, because the managers read them while starting. Inside a launch
 * the tests drive EventManager's shared static state directly: a match goes through
 * UpdateEventData, which credits the current task, and CheckProgress then moves on from a full
 * one. Relaunching the same Phone shows what was saved and repaired.
 */
#include "game/Scripts/Game/Data/EventManager.h"

#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

namespace Zorvek::Tests {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Keeps the order of the pairs and allows the same food twice, since a pair's position is also its
// index in TaskComponents and in the save key. An Apple and 10 give {"taskComponents":
// [{"foodType": "Apple", "count": 10}]}.
std::string TaskJson(std::vector<std::pair<std::string, int>> components) {
    std::string list;
    for (const auto& [food, count] : components)
        list += fmt::format(R"({}{{"foodType": "{}", "count": {}}})", list.empty() ? "" : ", ", food, count);
    return fmt::format(R"({{"taskComponents": [{}]}})", list);
}

// The three rewards stand in order of place, so second place earns secondSkin and 500. An empty
// skin name makes a prize of money alone, and the third reward holds neither.
std::string EventJson(int minutes, std::string_view firstSkin = "Skins Settings/Creeper",
                      std::string_view secondSkin = "") {
    return fmt::format(R"({{"eventMinutesTime": {}, "rewards": [{{"skin": "{}", "moneyCount": 1000}},
        {{"skin": "{}", "moneyCount": 500}}, {{"skin": "", "moneyCount": 0}}]}})",
                       minutes, firstSkin, secondSkin);
}

// Clears the shipped tasks first so that indexes count from the given list. The file name becomes
// part of the save key: the first target of T0.json is saved under T0TaskComponent0. Call it
// before the launch that should see the tasks.
void UseTasks(Phone& phone, const std::vector<std::string>& tasks) {
    phone.RemoveResource("Event Tasks");
    for (std::size_t index = 0; index < tasks.size(); ++index)
        phone.ReplaceResource(fmt::format("Event Tasks/T{}.json", index), tasks[index]);
}

void UseEvents(Phone& phone, const std::vector<std::string>& events) {
    phone.RemoveResource("Events Settings");
    for (std::size_t index = 0; index < events.size(); ++index)
        phone.ReplaceResource(fmt::format("Events Settings/E{}.json", index), events[index]);
}

// Rivals beyond the given counts keep theirs, and at() throws when there are more counts than
// rivals. The list may be left out of order until UpdatePlayerPosition sorts it.
void SetRivals(std::vector<int> counts) {
    for (std::size_t rival = 0; rival < counts.size(); ++rival)
        EventManager::EnemyDataForLeaderBoardsEvent.at(rival).FruitsCount = counts[rival];
}

// Returns a copy in the list's order, so a result taken before a match can be compared with one
// taken after it.
std::vector<int> RivalCounts() {
    std::vector<int> counts;
    for (const EnemyDataForLeaderBoard& rival : EventManager::EnemyDataForLeaderBoardsEvent)
        counts.push_back(rival.FruitsCount);
    return counts;
}

TEST(EventManager, ThePlaceFollowsTheFormulaBelowTheLastRivalAndTheRankingAboveIt) {
    struct Case {
        std::vector<int> rivals;
        int player;
        int place;
    };
    // Below the last rival the places fit a line from 523 down to 3 by the share of that rival's
    // count: 100 of 200 gives 523 - 260 = 263, and 199 of 200 gives 5.6, cut to 5. From there on a
    // tied rival stays ahead, so 200 against 300, 200, 100 is third and 201 is second. Level with
    // the last rival is still third, as with 7 against three sevens, but zero against zeros is
    // 523.
    const std::vector<Case> cases = {
        {{0, 0, 0}, 0, 523},       {{300, 250, 200}, 0, 523}, {{300, 250, 200}, 100, 263}, {{300, 250, 200}, 199, 5},
        {{300, 250, 200}, 200, 3}, {{300, 200, 100}, 200, 3}, {{300, 200, 100}, 201, 2},   {{300, 200, 100}, 300, 2},
        {{100, 300, 200}, 301, 1}, {{7, 7, 7}, 7, 3},         {{0, 0, 0}, 1, 1},           {{3000, 2000, 1000}, 1, 522},
    };
    Phone phone;
    phone.LaunchManagers([&cases](App&) {
        for (const Case& check : cases) {
            // The rivals go in as written, one case out of order, so the place is right only if
            // they are sorted before the last one is read.
            SetRivals(check.rivals);
            EventManager::PlayerTotalFruitsCountEvent = check.player;
            EventManager::UpdatePlayerPosition();
            EXPECT_EQ(EventManager::PlayerPositionEvent, check.place) << check.player;
            EXPECT_TRUE(std::ranges::is_sorted(RivalCounts(), std::ranges::greater{}));
        }
    });
}

TEST(EventManager, AFirstLaunchStartsTheFirstEventOnTheSecondTaskThatCanBeDone) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(EventManager::CurrentEventIndex, 0);
        EXPECT_EQ(EventManager::EventStartTime, MakeDateTime(2027, 3, 14, 9, 0));
        // Seven days after the start, which is 10080 minutes.
        EXPECT_EQ(EventManager::EventEndTime, MakeDateTime(2027, 3, 21, 9, 0));
        // The first two tasks take only the first island's fruit.
        EXPECT_EQ(EventManager::CurrentTaskIndex, 1);
        EXPECT_EQ(EventManager::TaskCounter, 1);
        EXPECT_THAT(RivalCounts(), ElementsAre(0, 0, 0));
        EXPECT_EQ(EventManager::PlayerPositionEvent, 523);
    });
    // A relaunch during the event must carry it on: a fresh start would move the task past 1.
    phone.LaunchManagers([](App&) {
        EXPECT_EQ(EventManager::CurrentEventIndex, 0);
        EXPECT_EQ(EventManager::CurrentTaskIndex, 1);
        EXPECT_EQ(EventManager::EventEndTime, MakeDateTime(2027, 3, 21, 9, 0));
    });
}

TEST(EventManager, AnEventLastsExactlyItsMinutes) {
    for (const int minutes : {10080, 90}) {
        // A new Phone for each length, since a saved event would be carried on with its old end.
        // The 90 minutes would show up any rounding to whole hours or days.
        Phone phone;
        UseEvents(phone, {EventJson(minutes)});
        phone.LaunchManagers([minutes](App&) {
            EXPECT_EQ(EventManager::EventEndTime - EventManager::EventStartTime, std::chrono::minutes(minutes));
        });
    }
}

TEST(EventManager, ATaskIsCreditedUpToWhatEachTargetStillNeeds) {
    Phone phone;
    UseTasks(phone, {TaskJson({{"Apple", 50}, {"Banana", 30}, {"Apple", 20}})});
    phone.LaunchManagers([](App&) {
        ASSERT_EQ(EventManager::CurrentTaskIndex, 0);
        EventTask& task = EventManager::Tasks[0];
        // Each apple target takes from the match's whole count of apples.
        EXPECT_EQ(task.UpdateProgress(Result({{FoodType::Apple, 45}, {FoodType::Cherry, 9}})), 65);
        EXPECT_EQ(task.TaskComponents()[0].CurrentProgressCount, 45);
        EXPECT_EQ(task.TaskComponents()[2].CurrentProgressCount, 20);
        // The first target has 45 of 50 and takes 5 of the 12 apples; the third is full at 20 and
        // takes none. The negative banana count credits 0 instead of lowering the sum.
        EXPECT_EQ(task.UpdateProgress(Result({{FoodType::Apple, 12}, {FoodType::Banana, -4}})), 5);
        EXPECT_EQ(SaveManager::Load("T0TaskComponent0", 0), 50);
        // The fallback of -1 tells a saved 0 from a key that was not written.
        EXPECT_EQ(SaveManager::Load("T0TaskComponent1", -1), 0);

        // The 7 is planted in the save alone. A match that credits nothing must leave the key
        // untouched, and the target in memory still stands at 0.
        SaveManager::Save("T0TaskComponent1", 7);
        EXPECT_EQ(task.UpdateProgress(Result({{FoodType::Cherry, 40}})), 0);
        EXPECT_EQ(SaveManager::Load("T0TaskComponent1", 0), 7);

        // The credit counts for the score, and the rivals grow with it.
        EventManager::UpdateEventData(Result({{FoodType::Banana, 100}}));
        // Of the 100 bananas 30 count, as the target held none yet. The direct UpdateProgress
        // calls above added nothing to this total.
        EXPECT_EQ(EventManager::PlayerTotalFruitsCountEvent, 30);
        EXPECT_EQ(EventManager::PlayerPositionEvent, 1);
    });
}

TEST(EventManager, RivalsGrowByTheCurveAndAMatchThatCreditsNothingOnlyCounts) {
    Phone phone;
    // The curve is flat at one half, so a credit of 100 is worth about 50 to each rival wherever
    // it is read. The bounds of 40 and 60 leave room for chance.
    phone.ReplaceResource("Enemy Progression Event Settings.json", R"({"progression": [[0, 0.5], [1, 0.5]]})");
    // A target of 1000 cannot be filled by this test's 100 apples, so each apple is credited.
    UseTasks(phone, {TaskJson({{"Apple", 1000}})});
    phone.LaunchManagers([](App&) {
        EventManager::UpdateEventData(Result({{FoodType::Apple, 100}}));
        for (const int count : RivalCounts())
            EXPECT_THAT(count, testing::AllOf(testing::Ge(40), testing::Le(60)));
        EXPECT_EQ(EventManager::GameCounter, 1);
        const std::vector<int> before = RivalCounts();
        // Bananas are no target of this task, so the rivals stand still while the match is still
        // counted.
        EventManager::UpdateEventData(Result({{FoodType::Banana, 100}}));
        EXPECT_EQ(RivalCounts(), before);
        EXPECT_EQ(EventManager::GameCounter, 2);
        EXPECT_EQ(EventManager::PlayerTotalFruitsCountEvent, 100);

        // After seven credits at the latest the rivals have taken new names.
        const std::string first = EventManager::EnemyDataForLeaderBoardsEvent[0].Name;
        bool renamed = false;
        // Empty results count as matches too. The counter falling back to 0 marks the change of
        // names, and it is looked at after each match because the next one counts up again.
        for (int credit = 0; credit < 7; ++credit) {
            EventManager::UpdateEventData(Result({}));
            renamed = renamed || EventManager::GameCounter == 0;
        }
        EXPECT_TRUE(renamed);
    });
}

TEST(EventManager, AFullTaskGivesWayToTheNextThatCanBeDoneWhenTheMenuChecksProgress) {
    Phone phone;
    UseTasks(phone, {TaskJson({{"Apple", 10}}), TaskJson({{"Banana", 10}}), TaskJson({{"Sushi", 10}}),
                     TaskJson({{"Apple", 20}, {"Banana", 5}})});
    phone.LaunchManagers([](App&) {
        ASSERT_EQ(EventManager::CurrentTaskIndex, 1);
        // Nine of ten leaves the task one short, so the first check keeps it. The second nine
        // credits just one banana and fills it.
        EventManager::UpdateEventData(Result({{FoodType::Banana, 9}}));
        GameDataManager::CheckProgress();
        EXPECT_EQ(EventManager::CurrentTaskIndex, 1);
        EventManager::UpdateEventData(Result({{FoodType::Banana, 9}}));
        GameDataManager::CheckProgress();
        // The sushi task waits for its island.
        EXPECT_EQ(EventManager::CurrentTaskIndex, 3);
        EXPECT_EQ(EventManager::OldTaskIndex, 1);
        EXPECT_EQ(EventManager::TaskCounter, 2);
        EXPECT_TRUE(EventManager::CanShowNotification);
        // The finished task is emptied, so it starts from nothing when its turn comes round again.
        EXPECT_EQ(EventManager::Tasks[1].TaskComponents()[0].CurrentProgressCount, 0);
    });
}

TEST(EventManager, WhenNoTaskCanBeDoneTheChoiceEndsAndNothingIsCredited) {
    Phone phone;
    // Neither food grows on the first island, so the search has to stop after looking at each task
    // instead of going round for ever.
    UseTasks(phone, {TaskJson({{"Sushi", 10}}), TaskJson({{"Cheese", 10}})});
    phone.LaunchManagers([](App& app) {
        EXPECT_EQ(EventManager::CurrentTaskIndex, -1);
        EXPECT_EQ(app.TimesLogged("No event task can be done"), 2);
        // With the index at -1 there is no current task, so crediting must not reach into Tasks.
        EventManager::UpdateEventData(Result({{FoodType::Sushi, 10}}));
        EXPECT_EQ(EventManager::PlayerTotalFruitsCountEvent, 0);
    });
}

TEST(EventManager, SavedIndexesOrProgressThatDoNotFitTheContentAreMadeGoodWithOneLogLineEach) {
    struct Case {
        const char* key;
        int saved;
        const char* logged;
        // Task 1 is current after the first launch; the next one that takes the first island's fruit alone is 5.
        int taskIndex;
        int progress;
    };
    const std::vector<Case> cases = {
        // The event starts afresh, which moves on to the next task.
        {SaveKeys::CurrentEventIndex, 7, "CurrentEventIndex was 7", 5, 0},
        {SaveKeys::CurrentEventIndex, -4, "CurrentEventIndex was -4", 5, 0},
        {SaveKeys::CurrentTaskIndex, 40, "CurrentTaskIndex was 40", 0, 0},
        {SaveKeys::CurrentTaskIndex, -2, "CurrentTaskIndex was -2", 0, 0},
        // More than the target of 60 bananas.
        {"Task02TaskComponent0", 500, "Task02TaskComponent0 was 500", 1, 60},
    };
    for (const Case& check : cases) {
        // Each case gets its own Phone so that one damaged value cannot affect the next. The first
        // launch plants it, the second repairs and logs it, and the third must find nothing to
        // repair, which shows that the repair was saved.
        Phone phone;
        phone.LaunchManagers([&check](App&) { SaveManager::Save(check.key, check.saved); });
        phone.LaunchManagers([&check](App& app) {
            EXPECT_EQ(app.TimesLogged(check.logged), 1) << check.logged;
            EXPECT_EQ(EventManager::CurrentEventIndex, 0) << check.logged;
            EXPECT_EQ(EventManager::CurrentTaskIndex, check.taskIndex) << check.logged;
            // Reads the second task, Task02, even where another is current: it is the one whose
            // saved 500 is cut to 60.
            EXPECT_EQ(EventManager::Tasks[1].TaskComponents()[0].CurrentProgressCount, check.progress) << check.logged;
        });
        phone.LaunchManagers([](App& app) {
            EXPECT_EQ(app.TimesLogged(" was "), 0);
            EXPECT_EQ(EventManager::CurrentEventIndex, 0);
        });
    }
}

TEST(EventManager, APrizeSkinThatTheShopAlsoSellsUpdatesWhatTheShopCanStillOfferAtRandom) {
    Phone phone;
    UseEvents(phone, {EventJson(60, "Skins Settings/Creeper", "Skins Settings/Zebra")});
    phone.LaunchManagers([](App& app) {
        // Opens the other random common skins so that Zebra is the last one left. The flag must
        // still be false afterwards, or its turning true at the end would prove nothing.
        for (const SkinType type : {SkinType::Crocodile, SkinType::Korgy, SkinType::Panda, SkinType::Platypus})
            SkinOf(type).UnlockSkin();
        GameDataManager::CheckSkinsUnlocked();
        ASSERT_FALSE(GameDataManager::AllRandomCommonSkinsUnlocked);
        SetRivals({500, 10, 0});
        EventManager::PlayerTotalFruitsCountEvent = 20;
        // The place has to be worked out before EventComplete, which pays by it. With 20 against
        // 500, 10 and 0 the player is second and wins Zebra and 500.
        EventManager::UpdatePlayerPosition();
        ASSERT_EQ(EventManager::PlayerPositionEvent, 2);
        EventManager::EventComplete();
        EXPECT_TRUE(SkinOf(SkinType::Zebra).Unlocked);
        EXPECT_EQ(GameDataManager::CurrentSkin, &SkinOf(SkinType::Zebra));
        const auto unlocks = app.analytics.ReportsNamed("skin_unlock");
        // One report in all: the UnlockSkin calls above send none, so it belongs to the prize.
        ASSERT_EQ(unlocks.size(), 1u);
        EXPECT_EQ(unlocks[0].parameters, (AnalyticsParameters{{"skin_name", std::string("zebra")},
                                                              {"unlock_type", std::string("weekly_event_victory")},
                                                              {"rarity", std::string("common")}}));
        EXPECT_TRUE(GameDataManager::AllRandomCommonSkinsUnlocked);
        EXPECT_TRUE(SaveManager::Load(SaveKeys::AllRandomCommonSkinsUnlocked, false));
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 500);
        // The first prize goes on sale whoever won.
        EXPECT_TRUE(SkinOf(SkinType::Creeper).AvailableForShop);
        EXPECT_FALSE(SkinOf(SkinType::Creeper).Unlocked);
        // No event is current once the old one is complete.
        EXPECT_EQ(EventManager::CurrentEventIndex, -1);
    });
}

} // namespace
} // namespace Zorvek::Tests
