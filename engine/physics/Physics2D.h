// Contacts in the plane of x and y, for circles carried by plane bodies: the least that 2D contact callbacks need.
// A pair meets when its circles overlap; a trigger on either side makes it a trigger contact, else a collision.
// Nothing is pushed apart.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace Engine {

class CircleCollider2D : public Component {
public:
    CircleCollider2D(ColliderKind kind, float radius, Vector2 offset = {})
        : kind(kind), radius(radius), offset(offset) {}

    bool IsTrigger() const { return kind == ColliderKind::Trigger; }
    // In the world, ignoring the object's rotation and scale.
    Vector2 Center() const;
    bool Overlaps(const CircleCollider2D& other) const;

    ColliderKind kind;
    float radius;
    Vector2 offset;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// What hears the plane contacts of its own object, in the physics step in which they begin, go on and end.
class Contacts2D {
public:
    virtual ~Contacts2D() = default;
    virtual void OnTriggerEnter2D(CircleCollider2D& /*other*/) {}
    virtual void OnTriggerStay2D(CircleCollider2D& /*other*/) {}
    virtual void OnTriggerExit2D(CircleCollider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(CircleCollider2D& /*other*/) {}
    virtual void OnCollisionStay2D(CircleCollider2D& /*other*/) {}
    virtual void OnCollisionExit2D(CircleCollider2D& /*other*/) {}
};

namespace Physics2D {
// The enabled circles on live objects, in order of enabling.
std::span<const Ref<CircleCollider2D>> Colliders();
} // namespace Physics2D

} // namespace Engine
