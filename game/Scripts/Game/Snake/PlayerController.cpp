#include "game/Scripts/Game/Snake/PlayerController.h"

#include "game/Scripts/Game/Snake/BodyController.h"
#include "game/Scripts/Game/Snake/SnakeGround.h"

namespace Zorvek::Scripts::Game::Snake {

void PlayerController::OnCreate() {
    BoostIsActive = false;
}

void PlayerController::OnStart() {
    SnapToGround(Object(), groundLayer);
    Object().Require<BodyController>().Initialize();
}

} // namespace Zorvek::Scripts::Game::Snake
