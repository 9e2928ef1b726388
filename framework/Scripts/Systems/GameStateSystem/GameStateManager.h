// The one state of the app, and the notice of each change.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Signal.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::GameStateSystem {

enum class GameState { None, Menu, PreGame, Game, LevelComplete, LevelFailed, GamePause };

constexpr auto NamesOf(GameState) {
    return std::array{"None", "Menu", "PreGame", "Game", "LevelComplete", "LevelFailed", "GamePause"};
}

class GameStateManager {
public:
    static GameState CurrentState() { return currentState; }
    // Setting the state it already has raises nothing.
    static void SetCurrentState(GameState state) {
        if (state == currentState)
            return;
        currentState = state;
        OnGameStateChange(state);
    }

    static inline Signal<GameState> OnGameStateChange;

private:
    static inline GameState currentState = GameState::None;
};

} // namespace Brantel::Scripts::Systems::GameStateSystem
