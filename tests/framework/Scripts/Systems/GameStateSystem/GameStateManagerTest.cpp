#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"

#include "tests/support/Phone.h"

namespace Zorvek::Tests {
namespace {

using testing::ElementsAre;

TEST(GameStateManager, AnnouncesEachChangeButNotTheStateItAlreadyHas) {
    Phone phone;
    phone.LaunchEngine([](App&) {
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
        std::vector<GameState> heard;
        GameStateManager::OnGameStateChange.Add([&heard](GameState state) { heard.push_back(state); });
        for (const GameState state : {GameState::None, GameState::Game, GameState::Game, GameState::GamePause})
            GameStateManager::SetCurrentState(state);
        EXPECT_THAT(heard, ElementsAre(GameState::Game, GameState::GamePause));
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::GamePause);
    });
}

} // namespace
} // namespace Zorvek::Tests
