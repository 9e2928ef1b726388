#include "game/Scripts/Game/Level/DestroyManager.h"

#include "engine/core/Time.h"
#include "game/Scripts/Game/Data/GameDataManager.h"

namespace Zorvek::Scripts::Game {

void DestroyManager::OnCreate() {
    GameDataManager::DestroyManager = this;
}

void DestroyManager::AddObject(SceneObject& gameObject) {
    gameObject.Hide();
    objectsForDestroy.emplace_back(gameObject);
}

void DestroyManager::OnFrame() {
    timer -= Time::Delta();
    if (timer > 0)
        return;
    timer = Interval;
    if (objectsForDestroy.empty())
        return;
    if (SceneObject* last = objectsForDestroy.back().Get())
        last->Destroy();
    objectsForDestroy.pop_back();
}

} // namespace Zorvek::Scripts::Game
