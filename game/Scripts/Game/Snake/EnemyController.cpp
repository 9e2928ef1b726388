#include "game/Scripts/Game/Snake/EnemyController.h"

#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/Snake/BodyController.h"

namespace Zorvek::Scripts::Game::Snake {

void EnemyController::OnCreate() {
    bodyController = Object().Require<BodyController>();
}

void EnemyController::PlayerKillEnemy() {
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    isDestroyed = true;
    ++challengeCounter;
    bodyController->DestroySnake();
}

} // namespace Zorvek::Scripts::Game::Snake
