// A body that moves in the plane of x and y by its own velocity, one physics step at a time. It meets nothing: it is
// the least a push in two dimensions needs to act on.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class ForceMode2D {
    // Acts for one physics step: changes the velocity by force × step ÷ mass.
    Force,
    // Acts at once: changes the velocity by force ÷ mass.
    Impulse,
};

class RigidBody2D : public Behaviour {
public:
    Vector2 Position() const { return Vector2(Object().Position()); }

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force) {
        velocity += force * (mode == ForceMode2D::Force ? Time::Step : 1.0f) / mass;
    }

    void OnPhysicsStep() override {
        const Vector3 position = Object().Position();
        Object().SetPosition({Vector2(position) + velocity * Time::Delta(), position.z});
    }

    // Units a second.
    Vector2 velocity{};
    // Above 0.
    float mass = 1;
};

} // namespace Engine
