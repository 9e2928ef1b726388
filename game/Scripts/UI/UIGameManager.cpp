#include "game/Scripts/UI/UIGameManager.h"

namespace Zorvek::Scripts::UI {

UIGameManager::UIGameManager(const Settings& settings) : settings(settings) {}

void UIGameManager::OnCreate() {
    LevelScreen::OnCreate();
}

void UIGameManager::OnStart() {}

void UIGameManager::OnFrame() {}

void UIGameManager::OnDestroy() {}

} // namespace Zorvek::Scripts::UI
