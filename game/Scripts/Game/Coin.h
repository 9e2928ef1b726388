// A coin lying on the island. It pops in when made, a little turned; a snake's mouth that touches it pulls it in over
// a third of a second, seen or not, and it always arrives, even at a snake that died meanwhile. Eaten, it is gone,
// except on the bonus level, where the snake keeps it and drops it again by sprinting.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

namespace Snake {
class BodyController;
}

class Coin : public Behaviour {
public:
    bool IsFlying() const { return isActive; }

protected:
    void OnCreate() override;
    void OnContactBegin(Collider& other) override;

private:
    Routine Fly();

    Vector3 pos{};
    bool isActive = false;
    Ref<SceneObject> targetPoint;
    Ref<Snake::BodyController> bodyController;
    float timer = 0;
    Vector3 defaultScale{1};
};

} // namespace Zorvek::Scripts::Game
