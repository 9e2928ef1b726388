// The shapes' own geometry in plain vectors: where a point lies, where a ray enters, and how deep two simple shapes
// overlap. Spheres, capsules and boxes are worked out here exactly, and far cheaper than by Bullet's iterative tests.
#pragma once

#include "engine/physics/CollisionWorld.h"

#include <optional>

namespace Engine {

// A ray starts inside a collider when its origin is; a sphere when it already touches the collider. Nothing is
// inside a mesh.
bool StartsInside(const ColliderProxy& proxy, Vector3 origin, float radius);

struct LocalHit {
    float distance;
    Vector3 normal;
};

// Where a ray from outside first meets a sphere, capsule or box, in the shape's own space; `direction` has length 1.
// Empty for a miss, and for a mesh.
std::optional<LocalHit> RayMeetsShape(const ColliderProxy& proxy, Vector3 origin, Vector3 direction);

// How deep two colliders overlap, negative when apart, and the way that takes the first out of the second.
struct Overlap {
    Vector3 normal{};
    float depth = 0;
};

// Sphere or capsule against sphere or capsule, and box against sphere. The other pairs are Bullet's.
bool IsSimplePair(const ColliderProxy& first, const ColliderProxy& second);
// Empty when the pair is not a simple one.
std::optional<Overlap> SimpleOverlap(const ColliderProxy& first, const ColliderProxy& second);

} // namespace Engine
