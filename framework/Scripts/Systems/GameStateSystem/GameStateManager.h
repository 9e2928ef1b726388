// The one state the whole app is in, from the menu through a level to its end, and the notice of each change.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Signal.h"
#include "framework/Brantel.h"

#include <array>

namespace Brantel::Scripts::Systems::GameStateSystem {

enum class GameState { None, Menu, PreGame, Game, LevelComplete, LevelFailed, GamePause };

constexpr auto NamesOf(GameState) {
    return std::array{"None", "Menu", "PreGame", "Game", "LevelComplete", "LevelFailed", "GamePause"};
}

class GameStateManager {
public:
    // Every process starts in None; the state is never saved.
    static GameState CurrentState() { return currentState; }
    // A change, and only a change, is announced, inside this call: a handler that sets another state nests its
    // notice in this one.
    static void SetCurrentState(GameState state) {
        if (state == currentState)
            return;
        currentState = state;
        OnGameStateChange(currentState);
    }

    static inline Signal<GameState> OnGameStateChange;

private:
    static inline GameState currentState = GameState::None;
};

} // namespace Brantel::Scripts::Systems::GameStateSystem
