// The steering of a rival snake, on its root beside its body. The rival's bones and tail call it when the player's
// head kills it through them.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Snake {

class BodyController;

class EnemyController : public Behaviour {
public:
    // The ground the rival rides on; set in its template.
    LayerMask groundLayer;

    // Level set-up moved and turned the dead rival's root: it is set down on the ground there and whole again.
    void ReviveSnake();
    // The player's head touched this rival's bone or tail while the rainbow ball ran: the rival dies as a kill.
    void PlayerKillEnemy();

    bool IsDestroyed() const { return isDestroyed; }
    // Kills credited to the player this level.
    int ChallengeCounter() const { return challengeCounter; }

protected:
    // The body on the same root.
    void OnCreate() override;
    // Set down on the ground and the body started.
    void OnStart() override;

private:
    Ref<Snake::BodyController> bodyController;
    bool isDestroyed = false;
    int challengeCounter = 0;
};

} // namespace Zorvek::Scripts::Game::Snake
