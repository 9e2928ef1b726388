/*
 * Pins down when the game state's change event fires and in what order its handlers hear it. Both
 * tests launch the managers on a fake phone, record what the handlers receive and compare the
 * whole sequence, so a missing, extra or reordered notice fails them.
 */
#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"

#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::GameStateSystem {
namespace {

using ::testing::ElementsAre;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

TEST(GameStateManager, AnnouncesEachChangeOnceAndNothingForTheSameState) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        // Static, so that the handler can reach it without a capture.
        static std::vector<GameState> heard;
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
        GameStateManager::OnGameStateChange.Add([](GameState state) { heard.push_back(state); });

        GameStateManager::SetCurrentState(GameState::Game);
        GameStateManager::SetCurrentState(GameState::Game);
        GameStateManager::SetCurrentState(GameState::GamePause);
        GameStateManager::SetCurrentState(GameState::None);

        EXPECT_THAT(heard, ElementsAre(GameState::Game, GameState::GamePause, GameState::None));
    });
}

TEST(GameStateManager, AHandlerThatChangesTheStateNestsItsNotice) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        static std::vector<std::string> heard;
        GameStateManager::OnGameStateChange.Add([](GameState state) {
            heard.push_back("first hears " + NameOf(state));
            // This handler runs before the second one, and the nested change notifies both about
            // Menu before the outer notice goes on. The second handler therefore hears LevelFailed
            // last, when the current state is already Menu.
            if (state == GameState::LevelFailed)
                GameStateManager::SetCurrentState(GameState::Menu);
        });
        GameStateManager::OnGameStateChange.Add([](GameState state) {
            heard.push_back("second hears " + NameOf(state) + " in " + NameOf(GameStateManager::CurrentState()));
        });

        GameStateManager::SetCurrentState(GameState::LevelFailed);

        EXPECT_THAT(heard, ElementsAre("first hears LevelFailed", "first hears Menu", "second hears Menu in Menu",
                                       "second hears LevelFailed in Menu"));
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::GameStateSystem
