/*
 * Keeps each snake's record in its own allocation, so a reference handed out stays good while the
 * list grows or is reordered.
 */
#include "game/Scripts/Game/LevelScreen.h"

namespace Zorvek::Scripts::UI {

void LevelScreen::OnCreate() {
    Instance = this;
}

SnakeData& LevelScreen::AddPlayerSnakeData() {
    SnakeData& record = AddSnakeData();
    playerSnakeData = record;
    return record;
}

SnakeData& LevelScreen::AddSnakeData() {
    return *snakesData.emplace_back(std::make_unique<SnakeData>());
}

} // namespace Zorvek::Scripts::UI
