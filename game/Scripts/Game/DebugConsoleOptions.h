// What testers can do from the debug console: add coins or fruits, send the menu to a level, open the next island, and
// wipe the saved game. Each
// option has the console's category, label and sort order; number fields are read by the buttons beside them.
#pragma once

#include "engine/core/Signal.h"
#include "engine/services/DebugConsole.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::Game {

class DebugConsoleOptions {
public:
    static DebugConsoleOptions& Current();
    // Hands the options to the console, once the first scene has loaded.
    static void OnStartup();

    std::vector<DebugOption> Options();

    // Coins added by AddMoney.
    int MoneyAmount = 0;
    // The level sent by SetLevel.
    unsigned Level = 0;
    // Fruits added by AddFruits.
    int FruitsAmount = 0;
    // Offered to the console, which may listen for changed fields; the fields above do not raise it.
    Signal<std::string_view> PropertyChanged;

    // Opens the ad service's screen for testers.
    void EnableDebugger();
    // Adds MoneyAmount through the balance's own rules: a gain is multiplied, and every change is announced.
    void AddMoney();
    // Adds FruitsAmount to the player's fruits on the global leaderboard.
    void AddFruits();
    // Publishes a LevelSetEvent with Level on the bus, for the menu.
    void SetLevel();
    // Publishes an UnlockLocationsEvent on the bus, for the menu.
    void UnlockLevel();
    // Deletes every saved key and quits: the next start is a first launch.
    void ResetGame();
};

} // namespace Zorvek::Scripts::Game
