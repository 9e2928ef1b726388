// A fruit lying on the island. It pops in when made; a snake's mouth that touches it pulls it in over a third of a
// second, and the snake's body then hides and keeps it. A fruit the camera cannot see goes to the body at once. A
// fruit flying to a snake that dies falls back onto the ground. A body may drop what it ate by sprinting, dying or
// losing a life, when the fruit hops back onto the ground.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/Data/FoodType.h"

namespace Zorvek::Scripts::Game {

namespace Snake {
class BodyController;
}

class Food : public Behaviour {
public:
    struct Settings {
        Game::FoodType foodType{};
        // The ground a falling fruit lands on.
        LayerMask layerMask;
    };

    // Seconds of the pop-in, of the flight into the mouth, and of the fall back onto the ground.
    static constexpr float PopInTime = 0.5f;
    static constexpr float FlightTime = 1.0f / 3;
    static constexpr float FallTime = 0.3f;
    // How far above the ground a fruit lies.
    static constexpr float RestHeight = 0.25f;

    explicit Food(const Settings& settings) : settings(settings) {}

    Game::FoodType FoodType() const { return settings.foodType; }
    // The fruit's own sphere; null when its template has none.
    SphereCollider* FoodCollider() const { return foodCollider.Get(); }
    void SetFoodCollider(SphereCollider* collider) { foodCollider = collider; }
    // On its way into a mouth.
    bool IsFlying() const { return isActive; }
    // The snake it flies to, while it flies.
    Snake::BodyController* Eater() const { return isActive ? bodyController.Get() : nullptr; }

    // The snake it flew to died: it drops onto the ground below it and can be eaten again.
    void DeactivateTarget();
    // A dropped fruit's hop: up by 0.2 to 0.5 and back down where it was, after up to 0.3 s.
    void Jump();

protected:
    void OnCreate() override;
    void OnContactBegin(Collider& other) override;

private:
    Routine Fly();
    bool IsOnScreen() const;

    Settings settings;
    Ref<SphereCollider> foodCollider;
    Vector3 pos{};
    bool isActive = false;
    Ref<SceneObject> targetPoint;
    Ref<Snake::BodyController> bodyController;
    float timer = 0;
    Ref<Camera> cam;
    Vector3 defaultScale{1};
    RoutineHandle flight;
};

} // namespace Zorvek::Scripts::Game
