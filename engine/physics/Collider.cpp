/*
 * Passes a collider's life on to the collision world, which is told of each enabling, disabling,
 * move and resize. The sizes of every shape share one vector, so the setters of each shape end in
 * SetDimensions.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionWorld.h"

namespace Engine {

Collider::Collider(ColliderKind kind, ColliderShape shape, Vector3 center, Vector3 dimensions)
    : kind(kind), shape(shape), center(center), dimensions(dimensions) {}

Collider::~Collider() {
    // The world's lists hold plain pointers to the record that this collider owns, so it has to
    // leave them before its members are destroyed.
    CollisionWorld::Get().Remove(*this);
}

void Collider::SetCenter(Vector3 newCenter) {
    center = newCenter;
    CollisionWorld::Get().NoteMoved(*this);
}

RigidBody* Collider::AttachedRigidBody() const {
    // The record outlives a spell in the world, so its body counts only while the record has a
    // place there.
    return proxy && proxy->index != ColliderProxy::Outside ? proxy->body : nullptr;
}

void Collider::OnEnable() {
    WatchMoves();
    CollisionWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    CollisionWorld::Get().Remove(*this);
}

void Collider::OnMoved() {
    CollisionWorld::Get().NoteMoved(*this);
}

void Collider::SetDimensions(Vector3 newDimensions) {
    dimensions = newDimensions;
    CollisionWorld::Get().NoteShapeChanged(*this);
}

BoxCollider::BoxCollider(ColliderKind kind, Vector3 size, Vector3 center)
    : Collider(kind, ColliderShape::Box, center, size) {}

void BoxCollider::SetSize(Vector3 size) {
    SetDimensions(size);
}

SphereCollider::SphereCollider(ColliderKind kind, float radius, Vector3 center)
    : Collider(kind, ColliderShape::Sphere, center, {radius, 0, 0}) {}

void SphereCollider::SetRadius(float radius) {
    SetDimensions({radius, 0, 0});
}

CapsuleCollider::CapsuleCollider(ColliderKind kind, float radius, float height, Vector3 center)
    : Collider(kind, ColliderShape::Capsule, center, {radius, height, 0}) {}

void CapsuleCollider::SetRadius(float radius) {
    // The whole vector is replaced, so the height is passed along: {1, 4, 0} given radius 2
    // becomes {2, 4, 0}.
    SetDimensions({radius, Height(), 0});
}

void CapsuleCollider::SetHeight(float height) {
    SetDimensions({Radius(), height, 0});
}

MeshCollider::MeshCollider(MeshPtr mesh)
    : Collider(ColliderKind::Solid, ColliderShape::Mesh, {}, {}), mesh(std::move(mesh)) {}

} // namespace Engine
