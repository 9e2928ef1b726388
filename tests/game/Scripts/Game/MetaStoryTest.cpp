// The daily challenge and the weekly events over two weeks of a player's life, with the game closed in between.
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

namespace Zorvek::Tests {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A level as the end screen and the menu bank it.
void PlayAndBank(const LocationProgress& result) {
    EventManager::UpdateEventData(result);
    GameDataManager::SaveLocationProgress(result);
    GameDataManager::UpdateProgress();
    GameDataManager::CheckProgress();
}

// The rivals end where the player takes the place.
void RivalsFor(int place) {
    const int player = EventManager::PlayerTotalFruitsCountEvent;
    const std::vector<std::vector<int>> boards = {
        {player - 10, player - 20, player - 30}, {player + 50, player - 1, 0}, {player + 50, player + 10, player}};
    for (std::size_t rival = 0; rival < 3; ++rival)
        EventManager::EnemyDataForLeaderBoardsEvent[rival].FruitsCount =
            boards[static_cast<std::size_t>(place - 1)][rival];
    SaveManager::Save(SaveKeys::EnemyDataForLeaderBoardsEvent, EventManager::EnemyDataForLeaderBoardsEvent);
    EventManager::UpdatePlayerPosition();
}

TEST(MetaStory, AChallengeClaimedBeforeMidnightAndThreeEventsWonInEachPrizePlace) {
    Phone phone;
    phone.now = MakeDateTime(2027, 3, 14, 23, 58);
    phone.Launch([](App& app) {
        // In the menu, where the event's timer runs.
        app.LoadScene(0);
        app.Step();
        ASSERT_EQ(ChallengeManager::currentChallengeIndex, 0);
        ASSERT_EQ(ChallengeManager::CurrentChallenge()->ChallengeType(), ChallengeType::CollectAnyFruit);
        ASSERT_EQ(EventManager::CurrentTaskIndex, 1);
        // Enough fruit for any target of the first challenge, for the first task and for the second island.
        PlayAndBank(Result({{FoodType::Apple, 440}, {FoodType::Banana, 60}}, 30, 40));
        EXPECT_EQ(ChallengeManager::CurrentChallenge()->CurrentState(), ChallengeState::Completed);
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, 1);
        EXPECT_EQ(EventManager::PlayerTotalFruitsCountEvent, 100);
        // The full task gave way to the orange task that the second island made possible.
        EXPECT_EQ(EventManager::TaskCounter, 2);
        EXPECT_EQ(EventManager::CurrentTaskIndex, 2);
        RivalsFor(1);
        EXPECT_EQ(EventManager::PlayerPositionEvent, 1);
    });

    phone.now = MakeDateTime(2027, 3, 14, 23, 59, 10);
    phone.Launch([](App& app) {
        // In the menu, where the event's timer runs.
        app.LoadScene(0);
        app.Step();
        EXPECT_EQ(ChallengeManager::CurrentChallenge()->CurrentState(), ChallengeState::Completed);
        ChallengeManager::CurrentChallenge()->Claim();
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 40 + 150);
        ChallengeManager::CheckTimer();
        EXPECT_EQ(ChallengeManager::TimerForNextChallenge(), 50);
    });

    // A restart during the wait keeps waiting.
    phone.now = MakeDateTime(2027, 3, 14, 23, 59, 40);
    phone.LaunchManagers([](App&) {
        EXPECT_FALSE(ChallengeManager::ChallengeIsActive());
        EXPECT_EQ(ChallengeManager::TimerForNextChallenge(), 20);
        EXPECT_EQ(ChallengeManager::currentChallengeIndex, 0);
    });

    phone.now = MakeDateTime(2027, 3, 15, 0, 1);
    phone.LaunchManagers([](App&) {
        EXPECT_TRUE(ChallengeManager::ChallengeIsActive());
        EXPECT_NE(ChallengeManager::currentChallengeIndex, 0);
        EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentChallengeIndex, 0), ChallengeManager::currentChallengeIndex);
        EXPECT_EQ(ChallengeManager::CurrentChallenge()->CurrentState(), ChallengeState::Uncompleted);
        EXPECT_EQ(ChallengeManager::CurrentChallenge()->CurrentActionsAmount(), 0);
        // The replaced challenge is ready to start afresh when it is drawn again.
        EXPECT_EQ(SaveManager::Load("ChallengeState01CollectAnyFruit", ChallengeState::Claimed),
                  ChallengeState::Uncompleted);
        EXPECT_EQ(SaveManager::Load("ChallengeActionsAmount01CollectAnyFruit", -1), 0);
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 190);
        // The event has not ended yet.
        EXPECT_EQ(EventManager::CurrentEventIndex, 0);
    });

    // The first week has passed: the player wins it.
    phone.now = MakeDateTime(2027, 3, 22, 8, 0);
    phone.Launch([](App& app) {
        int ended = 0;
        EventManager::eventCompleteAction.Add([&ended] {
            ++ended;
            EXPECT_EQ(EventManager::CurrentEventIndex, 0);
            EXPECT_EQ(EventManager::PlayerPositionEvent, 1);
        });
        // In the menu, where the event's timer runs.
        app.LoadScene(0);
        app.Step(2);
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(SkinOf(SkinType::Creeper).Unlocked);
        EXPECT_TRUE(SkinOf(SkinType::Creeper).AvailableForShop);
        EXPECT_EQ(GameDataManager::CurrentSkin, &SkinOf(SkinType::Creeper));
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 190 + 1000);
        EXPECT_EQ(EventManager::CurrentEventIndex, 1);
        // The next event starts as the last one ends, not at its planned end.
        EXPECT_LT(EventManager::EventStartTime - MakeDateTime(2027, 3, 22, 8, 0), 1s);
        EXPECT_EQ(EventManager::EventEndTime - EventManager::EventStartTime, std::chrono::days(7));
        EXPECT_EQ(EventManager::PlayerTotalFruitsCountEvent, 0);
        EXPECT_EQ(EventManager::PlayerPositionEvent, 523);
        EXPECT_EQ(EventManager::TaskCounter, 1);

        PlayAndBank(Result({{FoodType::Apple, 300}, {FoodType::Orange, 300}, {FoodType::Strawberry, 300}}));
        EXPECT_GT(EventManager::PlayerTotalFruitsCountEvent, 0);
        RivalsFor(2);
    });

    phone.now = MakeDateTime(2027, 3, 29, 9, 0);
    phone.Launch([](App& app) {
        // In the menu, where the event's timer runs.
        app.LoadScene(0);
        app.Step(2);
        EXPECT_FALSE(SkinOf(SkinType::HuggyWuggy).Unlocked);
        EXPECT_TRUE(SkinOf(SkinType::HuggyWuggy).AvailableForShop);
        EXPECT_EQ(GameDataManager::CurrentSkin, &SkinOf(SkinType::Creeper));
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 1190 + 500);
        EXPECT_EQ(EventManager::CurrentEventIndex, 2);
        PlayAndBank(Result({{FoodType::Apple, 300}, {FoodType::Banana, 300}, {FoodType::Orange, 300}}));
        EXPECT_GT(EventManager::PlayerTotalFruitsCountEvent, 0);
        RivalsFor(3);
        EXPECT_EQ(EventManager::PlayerPositionEvent, 3);
    });

    // The last event ends and none is left.
    phone.now = MakeDateTime(2027, 4, 6, 12, 0);
    phone.Launch([](App& app) {
        std::vector<std::string> heard;
        EventManager::eventCompleteAction.Add([&heard] { heard.push_back("complete"); });
        EventManager::changeEventAction.Add([&heard] { heard.push_back("change"); });
        // In the menu, where the event's timer runs.
        app.LoadScene(0);
        app.Step(2);
        EXPECT_THAT(heard, ElementsAre("complete", "change"));
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 1690 + 250);
        EXPECT_FALSE(SkinOf(SkinType::PinkPanther).Unlocked);
        EXPECT_EQ(EventManager::CurrentEventIndex, -1);
        EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentEventIndex, 0), -1);
    });

    phone.now += 24h;
    phone.Launch([](App& app) {
        // In the menu, where the event's timer runs.
        app.LoadScene(0);
        bool changed = false;
        EventManager::changeEventAction.Add([&changed] { changed = true; });
        app.Step(2);
        EXPECT_EQ(EventManager::CurrentEventIndex, -1);
        EventManager::UpdateEventData(Result({{FoodType::Apple, 50}}));
        EXPECT_EQ(EventManager::PlayerTotalFruitsCountEvent, 0);
        EXPECT_FALSE(changed);
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 1940);
    });
}

} // namespace
} // namespace Zorvek::Tests
