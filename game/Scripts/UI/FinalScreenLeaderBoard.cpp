/*
 * Keeps the first shown figures in its own fields and, after the bonus, counts from them to the
 * leaderboard's newer ones. Initialize must therefore run before UpdatePanel, which has no start
 * values other than those fields. Both are reached through static actions that OnCreate binds to
 * this row.
 */
#include "game/Scripts/UI/FinalScreenLeaderBoard.h"

#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/UI/CountUp.h"

#include <fmt/format.h>

namespace Zorvek::Scripts::UI {

FinalScreenLeaderBoard::FinalScreenLeaderBoard(const Settings& settings)
    : positionText(settings.positionText), nameText(settings.nameText), totalFruitsText(settings.totalFruitsText),
      newFruitsText(settings.newFruitsText) {}

void FinalScreenLeaderBoard::OnCreate() {
    InitializeAction = Action<>(this, &FinalScreenLeaderBoard::Initialize);
    UpdateFinalScreenLeaderBoardAction = Action<>(this, &FinalScreenLeaderBoard::UpdatePanel);
}

void FinalScreenLeaderBoard::Initialize() {
    position = LeaderBoardManager::PlayerPosition;
    totalFruitsCount = LeaderBoardManager::PlayerTotalFruitsCount;
    // What the level added: an old total of 40 and a new one of 52 give 12.
    newFruitsCount = LeaderBoardManager::PlayerTotalFruitsCount - LeaderBoardManager::OldPlayerTotalFruitsCount;
    // The name is the player's own typing: shown as it stands, never read as markup.
    nameText->style.markup = false;
    nameText->SetText(GameDataManager::PlayerName);
    ShowPosition(position);
    totalFruitsText->SetText(fmt::format("{}", totalFruitsCount));
    newFruitsText->SetText(fmt::format("{}", newFruitsCount));
}

void FinalScreenLeaderBoard::UpdatePanel() {
    // The fields are not advanced here, so they still hold the starting figures while the count
    // runs and after it.
    StartRoutine(CountUp(CountUpSeconds, [this](float share) {
        ShowPosition(CountedValue(position, LeaderBoardManager::PlayerPosition, share));
        totalFruitsText->SetText(
            fmt::format("{}", CountedValue(totalFruitsCount, LeaderBoardManager::PlayerTotalFruitsCount, share)));
        // The bonus doubles the level's fruit, so a 12 runs on to 24 without asking the
        // leaderboard.
        newFruitsText->SetText(fmt::format("{}", CountedValue(newFruitsCount, 2 * newFruitsCount, share)));
    }));
}

void FinalScreenLeaderBoard::ShowPosition(int place) {
    positionText->SetText(fmt::format("{}.", place));
}

} // namespace Zorvek::Scripts::UI
