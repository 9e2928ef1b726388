// On each bone and the tail of a rival: while the rainbow ball runs, the player's head kills the rival by touching it.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Snake {

class EnemyController;

class Bone : public Behaviour {
public:
    void SetData(EnemyController& owner);
    // The rival this bone belongs to.
    const EnemyController* Owner() const { return enemyController.Get(); }

    void OnContactBegin(Collider& other) override;

private:
    Ref<EnemyController> enemyController;
};

} // namespace Zorvek::Scripts::Game::Snake
