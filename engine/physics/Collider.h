// The shapes that casts hit and that make contacts. Sizes are in the object's own space.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// A trigger reports contacts and blocks nothing; a solid is kept out of the solids its layer meets.
enum class ColliderKind { Solid, Trigger };

class Collider : public Component {
public:
    bool IsTrigger() const { return kind == ColliderKind::Trigger; }
    bool HasTag(std::string_view tag) const { return Object().HasTag(tag); }
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 newCenter);

protected:
    Collider(ColliderKind kind, Vector3 center);

private:
    ColliderKind kind;
    Vector3 center;
};

class BoxCollider : public Collider {
public:
    BoxCollider(ColliderKind kind, Vector3 size, Vector3 center = {});
    Vector3 Size() const;
    void SetSize(Vector3 size);
};

class SphereCollider : public Collider {
public:
    SphereCollider(ColliderKind kind, float radius, Vector3 center = {});
};

// Upright; `height` is from tip to tip.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(ColliderKind kind, float radius, float height, Vector3 center = {});
};

// A solid that stays where it is: the ground.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh);
};

} // namespace Engine
