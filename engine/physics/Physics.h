// Casts, and which layers meet. Casts see colliders where they are now, triggers included.
#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace Engine {

struct RayHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
    Ref<Collider> collider;
};

namespace Physics {

// No two layers meet until they are told to.
void LetLayersMeet(Layer layer, LayerMask others);

// The nearest hit. A cast ignores a collider that it starts inside; `direction` need not have length 1.
std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float length, LayerMask layers);
std::optional<RayHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float length, LayerMask layers);

// For the frame loop: moves the rigid bodies and delivers the contacts.
void Step();

} // namespace Physics

} // namespace Engine
