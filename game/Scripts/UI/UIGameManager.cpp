#include "game/Scripts/UI/UIGameManager.h"

namespace Zorvek::Scripts::UI {

void UIGameManager::OnCreate() {
    Instance = this;
}

SnakeData& UIGameManager::AddPlayerSnakeData() {
    SnakeData& record = AddSnakeData();
    playerSnakeData = record;
    return record;
}

SnakeData& UIGameManager::AddSnakeData() {
    return *snakesData.emplace_back(std::make_unique<SnakeData>());
}

} // namespace Zorvek::Scripts::UI
