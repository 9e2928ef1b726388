// A body that moves in the plane of x and y by its own velocity, one physics step at a time, and whose circles make
// plane contacts (Physics2D.h). It is the least that pushes and contacts in two dimensions need to act on.
#pragma once

#include "engine/scene/Behaviour.h"

#include <utility>
#include <vector>

namespace Engine {

class CircleCollider2D;

enum class ForceMode2D {
    // Acts for one physics step: changes the velocity by force × step ÷ mass.
    Force,
    // Acts at once: changes the velocity by force ÷ mass.
    Impulse,
};

class RigidBody2D : public Behaviour {
public:
    Vector2 Position() const { return Vector2(Object().Position()); }
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    // Moves, then finds the contacts of the circles on its object.
    void OnPhysicsStep() override;

    // Units a second.
    Vector2 velocity{};
    // Above 0.
    float mass = 1;

private:
    void UpdateContacts();

    // Own circle, other circle.
    std::vector<std::pair<Ref<CircleCollider2D>, Ref<CircleCollider2D>>> touching;
};

} // namespace Engine
