// Casts, and which layers meet. Casts see colliders where they are now, triggers included.
#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

struct RayHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
    Ref<Collider> collider;
};

namespace Physics {

// No two layers meet until they are told to; `layer` then meets each of `others` both ways. Two colliders meet when
// their layers do, one of them belongs to a rigid body, and they do not belong to the same one.
void LetLayersMeet(Layer layer, LayerMask others);
bool DoLayersMeet(Layer first, Layer second);

// The nearest hit. A cast ignores a collider that it starts inside, or for a sphere one that it starts touching;
// `direction` need not have length 1, and a zero direction or length hits nothing.
std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float length, LayerMask layers);
std::optional<RayHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float length, LayerMask layers);

// A fan of rays from one origin, all `length` long: `hits[i]` is what Raycast gives along `directions[i]`, and the
// two spans are as long. The world is searched once for the whole fan rather than once for each ray. Where two
// colliders are hit at just the same distance either may be given, as with Raycast.
void RaycastFan(Vector3 origin, std::span<const Vector3> directions, float length, LayerMask layers,
                std::span<std::optional<RayHit>> hits);

// Every hit, nearest first, one for each collider. `hits` is emptied first and keeps its storage.
void RaycastAll(Vector3 origin, Vector3 direction, float length, LayerMask layers, std::vector<RayHit>& hits);
void SphereCastAll(Vector3 origin, float radius, Vector3 direction, float length, LayerMask layers,
                   std::vector<RayHit>& hits);

// Brings the colliders that moved up to date now rather than at the next cast or step: code that has just moved
// many objects calls it while they are still in the processor's cache. What it reads is the same either way.
void SyncTransforms();

// For the frame loop: moves the rigid bodies and pushes them out of solids, then delivers the contacts that ended,
// began and go on, in that order.
void Step();

} // namespace Physics

} // namespace Engine
