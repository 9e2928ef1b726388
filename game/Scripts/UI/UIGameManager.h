// The in-level screen: for now it keeps the snakes' ranking records, the player's first. The clock, the ranking rows,
// the pause and the revive offer come with the screen's own widgets.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/SnakeData.h"

#include <memory>
#include <vector>

namespace Zorvek::Scripts::UI {

class UIGameManager : public Behaviour {
public:
    // The screen of the game scene, while there is one.
    static inline Ref<UIGameManager> Instance;

    // A new record for the player's snake, kept as the screen's first.
    SnakeData& AddPlayerSnakeData() {
        SnakeData& record = AddSnakeData();
        playerSnakeData = record;
        return record;
    }
    // A new record for a rival, kept after those before it.
    SnakeData& AddSnakeData() { return *snakesData.emplace_back(std::make_unique<SnakeData>()); }

    const std::vector<std::unique_ptr<SnakeData>>& SnakesData() const { return snakesData; }
    SnakeData* PlayerSnakeData() const { return playerSnakeData.Get(); }

protected:
    void OnCreate() override { Instance = this; }

private:
    std::vector<std::unique_ptr<SnakeData>> snakesData;
    Ref<SnakeData> playerSnakeData;
};

} // namespace Zorvek::Scripts::UI
