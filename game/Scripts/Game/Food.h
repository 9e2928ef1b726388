// A fruit lying on the island. A snake that eats it hides and keeps it, and may drop it again by sprinting, dying or
// losing a life, when it hops back onto the ground.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/Data/FoodType.h"

namespace Zorvek::Scripts::Game {

class Food : public Behaviour {
public:
    struct Settings {
        Game::FoodType foodType{};
        // The ground a falling fruit lands on.
        LayerMask layerMask;
    };

    explicit Food(const Settings& settings) : settings(settings) {}

    Game::FoodType FoodType() const { return settings.foodType; }
    // The fruit's own sphere; null when its template has none.
    SphereCollider* FoodCollider() const { return foodCollider.Get(); }

    // A dropped fruit's hop: up by 0.2 to 0.5 and back down where it was, after up to 0.3 s.
    void Jump();

protected:
    void OnCreate() override;

private:
    Settings settings;
    Ref<SphereCollider> foodCollider;
};

} // namespace Zorvek::Scripts::Game
