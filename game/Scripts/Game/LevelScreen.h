// What level play needs of the in-level screen: the screen of the running game scene, the end of the level's clock,
// and the ranking records of the snakes. Level set-up registers a record for each snake and the snakes keep them up
// to date; the player's snake ends the level when the clock runs out. The in-level screen derives from this, so that
// level play never includes the screens.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/SnakeData.h"

#include <memory>
#include <vector>

namespace Zorvek::Scripts::UI {

class LevelScreen : public Behaviour {
public:
    // The screen of the running game scene; empty elsewhere.
    static inline Ref<LevelScreen> Instance;

    // Raised once when the level's clock reaches zero.
    Signal<> OnComplete;

    // The player's record, once a level; it is also one of the records.
    SnakeData& AddPlayerSnakeData();
    // A rival's record.
    SnakeData& AddSnakeData();

    // Every snake's record, in ranking order after each refresh of the ranking.
    const std::vector<std::unique_ptr<SnakeData>>& SnakesData() const { return snakesData; }
    SnakeData* PlayerSnakeData() const { return playerSnakeData.Get(); }

protected:
    void OnCreate() override;

    std::vector<std::unique_ptr<SnakeData>> snakesData;
    Ref<SnakeData> playerSnakeData;
};

} // namespace Zorvek::Scripts::UI
