/*
 * Keeps a list of the enabled circles and, in each physics step of a body, moves it by its
 * velocity and then tests the circles on its object against the others in the list. The
 * overlapping pairs are compared with those of the step before, which tells a contact that begins
 * from one that goes on or has ended. Both objects' listeners are called, with exits last.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody2D.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<Ref<CircleCollider2D>> enabledColliders;

using Callback = void (Contacts2D::*)(CircleCollider2D&);

void Tell(const CircleCollider2D& hearer, CircleCollider2D& other, Callback callback) {
    for (const auto& component : hearer.Object().Components()) {
        // Contacts2D does not derive from Component, so listeners are found by a cast across from
        // each component.
        if (auto* listener = dynamic_cast<Contacts2D*>(component.get()))
            (listener->*callback)(other);
    }
}

// Both sides hear of it, each of the other's circle.
void TellBoth(CircleCollider2D& own, CircleCollider2D& other, Callback trigger, Callback collision) {
    const Callback callback = own.IsTrigger() || other.IsTrigger() ? trigger : collision;
    Tell(own, other, callback);
    Tell(other, own, callback);
}

} // namespace

Vector2 CircleCollider2D::Center() const {
    return Vector2(Object().Position()) + offset;
}

bool CircleCollider2D::Overlaps(const CircleCollider2D& other) const {
    // Circles that just touch count: radii 1 and 2 overlap at a distance of 3.
    return glm::distance(Center(), other.Center()) <= radius + other.radius;
}

void CircleCollider2D::OnEnable() {
    enabledColliders.emplace_back(*this);
}

void CircleCollider2D::OnDisable() {
    std::erase_if(enabledColliders, [this](const Ref<CircleCollider2D>& collider) { return collider.Get() == this; });
}

std::span<const Ref<CircleCollider2D>> Physics2D::Colliders() {
    std::erase_if(enabledColliders, [](const Ref<CircleCollider2D>& collider) { return !collider; });
    return enabledColliders;
}

void RigidBody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // With mass 2, an impulse of 10 adds 5 to the velocity at once; as a Force it adds 5 ×
    // Time::Step.
    velocity += force * (mode == ForceMode2D::Force ? Time::Step : 1.0f) / mass;
}

void RigidBody2D::OnPhysicsStep() {
    const Vector3 position = Object().Position();
    Object().SetPosition({Vector2(position) + velocity * Time::Delta(), position.z});
    UpdateContacts();
}

// A pair of two bodies is looked after by the one made first, so that it is heard once.
void RigidBody2D::UpdateContacts() {
    std::vector<std::pair<Ref<CircleCollider2D>, Ref<CircleCollider2D>>> now;
    // Whichever call runs first drops the dead refs, so the other erases nothing and both
    // iterators stay valid.
    const std::vector<Ref<CircleCollider2D>> colliders(Physics2D::Colliders().begin(), Physics2D::Colliders().end());
    for (const Ref<CircleCollider2D>& own : colliders) {
        if (!own || &own->Object() != &Object())
            continue;
        for (const Ref<CircleCollider2D>& other : colliders) {
            if (!other || &other->Object() == &Object())
                continue;
            const RigidBody2D* otherBody = other->Object().Get<RigidBody2D>();
            // The later body skips the pair only while the earlier one is live; otherwise it takes
            // the pair itself.
            if (otherBody && otherBody->IsLive() && otherBody->BuildOrder() < BuildOrder())
                continue;
            if (own->Overlaps(*other))
                now.emplace_back(own, other);
        }
    }
    const auto before = touching;
    // Stored before any callback runs; from here on the loops read only the local lists, not the
    // body's members.
    touching = now;
    for (const auto& [own, other] : now) {
        // A callback for an earlier pair may have destroyed either circle.
        if (!own || !other)
            continue;
        const bool wasTouching = std::ranges::find(before, std::pair(own, other)) != before.end();
        if (wasTouching)
            TellBoth(*own, *other, &Contacts2D::OnTriggerStay2D, &Contacts2D::OnCollisionStay2D);
        else
            TellBoth(*own, *other, &Contacts2D::OnTriggerEnter2D, &Contacts2D::OnCollisionEnter2D);
    }
    // A pair that parted while both circles are still there ends; one hidden or destroyed sends no end.
    for (const auto& [own, other] : before) {
        if (std::ranges::find(now, std::pair(own, other)) != now.end() || !own || !other || !own->IsLive() ||
            !other->IsLive())
            continue;
        TellBoth(*own, *other, &Contacts2D::OnTriggerExit2D, &Contacts2D::OnCollisionExit2D);
    }
}

} // namespace Engine
