/*
 * Hands a touch by the player's head on to the owning rival, which does the counting and the dying
 * itself.
 */
#include "game/Scripts/Game/Snake/Bone.h"

#include "engine/physics/Collider.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Snake/EnemyController.h"

namespace Zorvek::Scripts::Game::Snake {

void Bone::SetData(EnemyController& owner) {
    enemyController = owner;
}

void Bone::OnContactBegin(Collider& other) {
    if (other.Object().Tag() == Object().Tag() || !GameDataManager::RainbowBallBoostIsActive)
        return;
    // Until SetData has run there is no rival to tell, and the touch does nothing.
    if (other.HasTag(Brantel::Scripts::Utilities::Tags::PlayerHeadTrigger) && enemyController)
        enemyController->PlayerKillEnemy();
}

} // namespace Zorvek::Scripts::Game::Snake
