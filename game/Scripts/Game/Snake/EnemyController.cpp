#include "game/Scripts/Game/Snake/EnemyController.h"

#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/Snake/BodyController.h"
#include "game/Scripts/Game/Snake/SnakeGround.h"

namespace Zorvek::Scripts::Game::Snake {

void EnemyController::OnCreate() {
    bodyController = Object().Require<BodyController>();
}

void EnemyController::OnStart() {
    SnapToGround(Object(), groundLayer);
    bodyController->Initialize();
}

void EnemyController::ReviveSnake() {
    SnapToGround(Object(), groundLayer);
    isDestroyed = false;
    bodyController->ReloadSnakeSettings();
}

void EnemyController::PlayerKillEnemy() {
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    isDestroyed = true;
    ++challengeCounter;
    bodyController->DestroySnake();
}

} // namespace Zorvek::Scripts::Game::Snake
