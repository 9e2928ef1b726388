// The shapes that casts hit and that make contacts. Sizes are in the object's own space and grow with its scale.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace Engine {

class RigidBody;
struct ColliderProxy;

// A trigger reports contacts and blocks nothing; a solid is kept out of the solids its layer meets.
enum class ColliderKind { Solid, Trigger };
enum class ColliderShape { Box, Sphere, Capsule, Mesh };

// A collider reads its object's layer and the rigid body it belongs to when it is enabled.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return kind == ColliderKind::Trigger; }
    ColliderShape Shape() const { return shape; }
    bool HasTag(std::string_view tag) const { return Object().HasTag(tag); }
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 newCenter);
    // The nearest live rigid body on the object or above it, as it was when the collider was enabled.
    RigidBody* AttachedRigidBody() const;

protected:
    Collider(ColliderKind kind, ColliderShape shape, Vector3 center, Vector3 dimensions);

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    // Box: the size. Sphere: the radius in x. Capsule: the radius in x and the height in y.
    Vector3 Dimensions() const { return dimensions; }
    void SetDimensions(Vector3 newDimensions);

private:
    friend class CollisionWorld;

    ColliderKind kind;
    ColliderShape shape;
    Vector3 center;
    Vector3 dimensions;
    std::unique_ptr<ColliderProxy> proxy;
    // Kept here rather than in the world's record, so that a move, which reaches the collider, is noted without
    // reaching for the record as well: a snake's bones move every step.
    bool isInWorld = false;
    bool syncIsQueued = false;
};

class BoxCollider : public Collider {
public:
    BoxCollider(ColliderKind kind, Vector3 size, Vector3 center = {});
    Vector3 Size() const { return Dimensions(); }
    void SetSize(Vector3 size);
};

// Under a scale that differs between the axes, the largest one counts.
class SphereCollider : public Collider {
public:
    SphereCollider(ColliderKind kind, float radius, Vector3 center = {});
    float Radius() const { return Dimensions().x; }
    void SetRadius(float radius);
};

// Upright; `height` is from tip to tip and never less than the two ends.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(ColliderKind kind, float radius, float height, Vector3 center = {});
    float Radius() const { return Dimensions().x; }
    float Height() const { return Dimensions().y; }
    void SetRadius(float radius);
    void SetHeight(float height);
};

// A solid made of the mesh's triangles: the ground. Both faces of a triangle stop a cast, and nothing is inside it.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh);
    const MeshPtr& Mesh() const { return mesh; }

private:
    MeshPtr mesh;
};

} // namespace Engine
