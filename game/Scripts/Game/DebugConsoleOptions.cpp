/*
 * Adds developer options to the debug console: number fields to fill in and buttons that act on
 * them. OnStartup registers the options of the one shared object, whose members hold the entered
 * numbers between presses. Money and fruit go straight to their managers, while level changes and
 * unlocking are published as events for subscribers to carry out.
 */
#include "game/Scripts/Game/DebugConsoleOptions.h"

#include "engine/Application.h"
#include "engine/services/AdNetwork.h"
#include "framework/Scripts/Systems/CreativeSystem/LevelSetEvent.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/OfflineSystem/OfflineManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/Game/Events/UnlockLocationsEvent.h"

namespace Zorvek::Scripts::Game {

// Created on the first call and kept until the program ends. The option callbacks hold a pointer
// to it, so they must not be built from a shorter-lived object.
DebugConsoleOptions& DebugConsoleOptions::Current() {
    static DebugConsoleOptions current;
    return current;
}

void DebugConsoleOptions::OnStartup() {
    DebugConsole::Current().AddOptionContainer(Current().Options());
}

// Writing a number only stores it; nothing in the game changes until the matching Add or Set is
// pressed. Level is unsigned, so a negative entry is raised to 0 first: -3 becomes 0 and does not
// wrap to a huge level.
std::vector<DebugOption> DebugConsoleOptions::Options() {
    return {
        {.category = "MAX SDK", .label = "Enable Debugger", .sort = 0, .press = [this] { EnableDebugger(); }},
        {.category = "General", .label = "Reset Game (Requires Restart)", .sort = 0, .press = [this] { ResetGame(); }},
        {.category = "Money",
         .label = "MoneyAmount",
         .sort = 1,
         .read = [this] { return static_cast<long long>(MoneyAmount); },
         .write = [this](long long value) { MoneyAmount = static_cast<int>(value); }},
        {.category = "Level",
         .label = "Level",
         .sort = 2,
         .read = [this] { return static_cast<long long>(Level); },
         .write = [this](long long value) { Level = static_cast<unsigned>(std::max(value, 0LL)); }},
        {.category = "Fruits",
         .label = "FruitsAmount",
         .sort = 3,
         .read = [this] { return static_cast<long long>(FruitsAmount); },
         .write = [this](long long value) { FruitsAmount = static_cast<int>(value); }},
        {.category = "Money", .label = "Add", .sort = 4, .press = [this] { AddMoney(); }},
        {.category = "Fruits", .label = "Add", .sort = 5, .press = [this] { AddFruits(); }},
        {.category = "Level", .label = "Set", .sort = 6, .press = [this] { SetLevel(); }},
        {.category = "Unlock Level", .label = "Unlock", .sort = 7, .press = [this] { UnlockLevel(); }},
    };
}

void DebugConsoleOptions::EnableDebugger() {
    AdNetwork::Current().ShowDebugger();
}

void DebugConsoleOptions::AddMoney() {
    // The manager is given a whole balance, not a difference, so the amount is added to the
    // current one: 250 with an entry of 100 sets 350.
    GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() + static_cast<float>(MoneyAmount));
}

void DebugConsoleOptions::AddFruits() {
    // Raises the leaderboard total only; the tally that opens islands is not touched.
    LeaderBoardManager::AddFruitsCheat(FruitsAmount);
}

void DebugConsoleOptions::SetLevel() {
    PubSubManager::Publish(LevelSetEvent{.Level = static_cast<int>(Level)});
}

void DebugConsoleOptions::UnlockLevel() {
    PubSubManager::Publish(UnlockLocationsEvent{});
}

// Quitting takes the app out of the foreground, and going offline saves the balance and the moment of leaving again.
// The wipe is repeated after those saves, as the last word of each going offline, so that nothing survives it.
void DebugConsoleOptions::ResetGame() {
    SaveManager::DeleteAll();
    // Has to be added before Quit, because the leaving that Quit starts is what sets off this
    // second wipe.
    OfflineManager::OnGoToOffline.Add(&SaveManager::DeleteAll);
    Application::Quit();
}

} // namespace Zorvek::Scripts::Game
