// The global leaderboard: the player's total fruit against five rivals who grow by a share of each of the player's
// gains. Below the top the player's place is a large number that falls as fruit is collected.
#pragma once

#include "game/Scripts/Game/Data/LocationProgress.h"
#include "game/Scripts/UI/Leaderboard/EnemyDataForLeaderBoard.h"

#include <vector>

namespace Zorvek::Scripts::Game {

using UI::Leaderboard::EnemyDataForLeaderBoard;

class LeaderBoardManager {
public:
    // The largest total still placed by the formula; above it the player is ranked among the rivals.
    static constexpr int FruitsCountForTop = 9823;
    static constexpr int RivalCount = 5;

    static void Initialize();
    // Credits a level's fruit to the player.
    static void UpdateLeaderBoardData(const LocationProgress& locationProgress);
    // Grows the rivals by a share of the last credit, and now and then renames them.
    static void UpdateEnemyData();
    // Sorts the rivals, most fruit first, and places the player.
    static void UpdatePlayerPosition();
    static void AddFruitsCheat(int fruitsAmount);
    static void CreateDefaultLeaderBoard();
    // A first total for a player who already has progress: the targets of the islands opened plus the tally.
    static void CalculatePlayerTotalFruitsCount();

    // The place improved since launch.
    static bool IsMoveUpPosition() { return PlayerPosition < oldPlayerPosition; }

    static inline int oldPlayerPosition = 0;
    static inline std::vector<EnemyDataForLeaderBoard> EnemyDataForLeaderBoards;
    // -1 until it is first computed.
    static inline int PlayerTotalFruitsCount = -1;
    static inline int OldPlayerTotalFruitsCount = -1;
    // 1 is the best.
    static inline int PlayerPosition = 0;
    // Credits since the rivals were last renamed.
    static inline int GameCounter = 0;

private:
    static void RepairRivals();
};

} // namespace Zorvek::Scripts::Game
