/*
 * Ranks the player's total fruit against five rivals and keeps both sides in the save store.
 * Initialize has to come first, with the game data already loaded, since it may draw names and
 * count old progress. After that a credit moves the total and keeps the previous one, and
 * UpdateEnemyData grows the rivals by a share of the difference between the two. Placing the
 * player also sorts the rivals, so the shared list changes order as these methods run.
 */
#include "game/Scripts/Game/Data/LeaderBoardManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"

#include <algorithm>
#include <array>

namespace Zorvek::Scripts::Game {

namespace {

// Highest first. The last count equals FruitsCountForTop, so on a fresh board a player who leaves
// the formula at place 6 has already passed the fifth rival and stands at 5.
constexpr std::array<int, LeaderBoardManager::RivalCount> DefaultFruitsCounts = {12139, 11989, 10886, 9865, 9823};

void SaveRivals() {
    SaveManager::Save(SaveKeys::EnemyDataForLeaderBoards, LeaderBoardManager::EnemyDataForLeaderBoards);
}

} // namespace

void LeaderBoardManager::Initialize() {
    if (SaveManager::Exists(SaveKeys::EnemyDataForLeaderBoards)) {
        EnemyDataForLeaderBoards =
            SaveManager::Load(SaveKeys::EnemyDataForLeaderBoards, std::vector<EnemyDataForLeaderBoard>{});
        RepairRivals();
    } else {
        CreateDefaultLeaderBoard();
    }

    // A missing total loads as -1, which sends a player with earlier progress through
    // CalculatePlayerTotalFruitsCount. That method saves its result, so the next launch finds a
    // real total.
    PlayerTotalFruitsCount = SaveManager::Load(SaveKeys::PlayerTotalFruitsCount, -1);
    OldPlayerTotalFruitsCount = PlayerTotalFruitsCount;
    if (PlayerTotalFruitsCount == -1)
        CalculatePlayerTotalFruitsCount();

    UpdatePlayerPosition();
    // Taken only after the player is placed, so IsMoveUpPosition starts out false and then
    // compares with the place at launch.
    oldPlayerPosition = PlayerPosition;
}

// A saved board of another size than five is brought to five: missing places are filled from the default board, and
// rivals beyond the fifth are let go.
void LeaderBoardManager::RepairRivals() {
    const std::size_t saved = EnemyDataForLeaderBoards.size();
    if (saved == RivalCount)
        return;
    Log::Warning("{} held {} rivals; the board is brought to {}", SaveKeys::EnemyDataForLeaderBoards, saved,
                 RivalCount);
    if (saved > RivalCount)
        EnemyDataForLeaderBoards.resize(RivalCount);
    // With 3 saved rivals, places 3 and 4 are added with 9865 and 9823 fruits. With 7 the loop
    // does not run, because saved still holds the count from before the cut.
    for (std::size_t place = saved; place < RivalCount; ++place)
        EnemyDataForLeaderBoards.push_back({GameDataManager::GetName(), DefaultFruitsCounts[place]});
    SaveRivals();
}

void LeaderBoardManager::CreateDefaultLeaderBoard() {
    EnemyDataForLeaderBoards.clear();
    for (const int fruitsCount : DefaultFruitsCounts)
        EnemyDataForLeaderBoards.push_back({GameDataManager::GetName(), fruitsCount});
    SaveRivals();
}

void LeaderBoardManager::CalculatePlayerTotalFruitsCount() {
    const std::vector<UnlockSettings>& steps = GameDataManager::UnlockSettings.UnlockSettings();
    // The index counts the steps already passed: at island 2, steps 0 and 1 are summed. The
    // smaller of the two values keeps the loop inside the list when there are fewer steps than
    // islands opened.
    const int opened = std::min(GameDataManager::LastOpenLocationIndex, static_cast<int>(steps.size()));
    int total = 0;
    for (int step = 0; step < opened; ++step) {
        for (const FoodsSettingsForLocation& target :
             steps[static_cast<std::size_t>(step)].FoodsSettingsForOpenLocation())
            total = SaturatingAdd(total, target.FoodCount());
    }
    for (const int count : GameDataManager::ProgressInventory.FoodsCount)
        total = SaturatingAdd(total, count);
    PlayerTotalFruitsCount = total;
    SaveManager::Save(SaveKeys::PlayerTotalFruitsCount, PlayerTotalFruitsCount);
    // Both totals are made equal so that this first count is no gain for the rivals to share in.
    OldPlayerTotalFruitsCount = total;
}

void LeaderBoardManager::UpdatePlayerPosition() {
    std::ranges::stable_sort(EnemyDataForLeaderBoards, std::ranges::greater{}, &EnemyDataForLeaderBoard::FruitsCount);
    // The formula runs from place 679 at 0 fruits down to 6 at 9823. A total of 4000 gives about
    // 404.95, cut to 404.
    if (PlayerTotalFruitsCount <= FruitsCountForTop) {
        // In single precision, in this order.
        const float place = static_cast<float>(PlayerTotalFruitsCount) * -673.0f / 9823.0f + 679.0f;
        PlayerPosition = static_cast<int>(place);
        return;
    }
    // Relies on the sort above: the first rival with strictly less fruit marks the player's place,
    // and a tie leaves the player behind. On the default board 11990 fruits gives place 2, but
    // 11989 gives 3.
    const auto behind = std::ranges::find_if(EnemyDataForLeaderBoards, [](const EnemyDataForLeaderBoard& rival) {
        return rival.FruitsCount < PlayerTotalFruitsCount;
    });
    PlayerPosition = static_cast<int>(behind - EnemyDataForLeaderBoards.begin()) + 1;
    if (behind == EnemyDataForLeaderBoards.end())
        PlayerPosition = RivalCount + 1;
}

void LeaderBoardManager::UpdateLeaderBoardData(const LocationProgress& locationProgress) {
    // Kept before the loop, so that the gain covers the whole level and not just its last food. A
    // level without foods leaves a gain of 0.
    OldPlayerTotalFruitsCount = PlayerTotalFruitsCount;
    for (const int count : locationProgress.FoodsCount)
        PlayerTotalFruitsCount = SaturatingAdd(PlayerTotalFruitsCount, count);
    SaveManager::Save(SaveKeys::PlayerTotalFruitsCount, PlayerTotalFruitsCount);
    UpdatePlayerPosition();
}

void LeaderBoardManager::UpdateEnemyData() {
    ++GameCounter;
    // The old total is widened before it is negated, since the lowest int has no positive
    // counterpart. The gain stays the same until the next credit, so a second call would add it to
    // the rivals again.
    const int gain = SaturatingAdd(PlayerTotalFruitsCount, -static_cast<long long>(OldPlayerTotalFruitsCount));
    for (EnemyDataForLeaderBoard& rival : EnemyDataForLeaderBoards) {
        const float factor = Random::Range(0.2f, 0.5f);
        rival.FruitsCount = SaturatingAdd(rival.FruitsCount, static_cast<int>(factor * static_cast<float>(gain)));
    }
    // Least fruit first here, and saved that way; UpdatePlayerPosition turns the order round
    // before it searches.
    std::ranges::stable_sort(EnemyDataForLeaderBoards, std::ranges::less{}, &EnemyDataForLeaderBoard::FruitsCount);
    // Renaming comes after five credits at the earliest and after seven at the latest.
    if (Random::Range(4, 7) < GameCounter) {
        GameCounter = 0;
        for (EnemyDataForLeaderBoard& rival : EnemyDataForLeaderBoards)
            rival.Name = GameDataManager::GetName();
    }
    SaveRivals();
}

// Moves the old total along as a level does, so the next UpdateEnemyData shares out this amount
// too.
void LeaderBoardManager::AddFruitsCheat(int fruitsAmount) {
    OldPlayerTotalFruitsCount = PlayerTotalFruitsCount;
    PlayerTotalFruitsCount = SaturatingAdd(PlayerTotalFruitsCount, fruitsAmount);
    SaveManager::Save(SaveKeys::PlayerTotalFruitsCount, PlayerTotalFruitsCount);
    UpdatePlayerPosition();
}

} // namespace Zorvek::Scripts::Game
