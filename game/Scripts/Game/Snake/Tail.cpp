/*
 * Adds a Bone tied to the rival onto the object that carries the tail's collider.
 */
#include "game/Scripts/Game/Snake/Tail.h"

#include "game/Scripts/Game/Snake/Bone.h"

namespace Zorvek::Scripts::Game::Snake {

void Tail::SetData(EnemyController& enemyController) {
    settings.tailMeshRenderer->Object().Add<Bone>().SetData(enemyController);
}

} // namespace Zorvek::Scripts::Game::Snake
