#include "game/Scripts/Game/Level/DestroyManager.h"

#include "engine/core/Time.h"
#include "game/Scripts/Game/Data/GameDataManager.h"

namespace Zorvek::Scripts::Game {

namespace {
// Frame times summed in floats fall a hair short of a whole interval; that much counts as run out.
constexpr float TimerSlack = 1e-5f;
} // namespace

void DestroyManager::OnCreate() {
    GameDataManager::DestroyManager = this;
}

void DestroyManager::AddObject(SceneObject& gameObject) {
    gameObject.Hide();
    objectsForDestroy.emplace_back(gameObject);
}

void DestroyManager::OnFrame() {
    timer -= Time::Delta();
    if (timer > TimerSlack)
        return;
    timer = Interval;
    if (objectsForDestroy.empty())
        return;
    if (SceneObject* last = objectsForDestroy.back().Get())
        last->Destroy();
    objectsForDestroy.pop_back();
}

} // namespace Zorvek::Scripts::Game
