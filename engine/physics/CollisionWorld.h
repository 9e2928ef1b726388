// The collision world behind colliders, rigid bodies and casts. Bullet stays in here: only the physics' own sources
// include this header.
#pragma once

#include "engine/core/ObjectMemory.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <btBulletCollisionCommon.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// What the world keeps of one collider: Bullet's collision object itself, so that what Bullet hands back is the
// record without a reach for a pointer, and after it what each step and cast read of a collider, side by side. It
// outlives the collider's spells in the world, so that it keeps its shape.
struct ColliderProxy final : btCollisionObject, InObjectMemory {
    // Not Bullet's aligned forms: a record is aligned as the general heap's memory is, as Bullet's would be.
    using InObjectMemory::operator new;
    using InObjectMemory::operator delete;

    static constexpr std::size_t Outside = std::numeric_limits<std::size_t>::max();

    explicit ColliderProxy(Collider& owner) : owner(&owner), kind(owner.Shape()) {}

    // A box's half sizes with Bullet's margin round them, from which its bounds in the world are worked out.
    btVector3 boxReach{0, 0, 0};
    Collider* owner;
    // The broadphase's handle while in the world, kept here rather than read from Bullet's object at each move.
    btBroadphaseProxy* handle = nullptr;
    // The centre's pose in the world and the scaled half sizes, for telling where a cast starts.
    Vector3 position{};
    Quaternion rotation = NoRotation;
    Vector3 extent{};
    Vector3 appliedScale{1};
    // The collider's shape, which never changes, kept here so that casts need not reach for the collider.
    ColliderShape kind;
    bool shapeIsStale = true;
    Layer layer = Layer::Default;
    // The place in the world's list, or Outside.
    std::size_t index = Outside;
    // The narrowphase round in which it last moved: a pair that neither side moved in keeps its old result.
    std::uint64_t movedIn = 0;
    RigidBody* body = nullptr;
    // Rises each time the collider enters the world, so that a contact found before it last left can be told apart.
    std::uint32_t generation = 0;
    // The mesh's triangles outlive the shape made of them.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

// What a fan of rays may meet: its box from the tree, grown a little, which of the rays meet it, and once one does,
// its inverse turn and the fan's origin in its space.
struct FanCandidate {
    const btBroadphaseProxy* handle;
    Vector3 least;
    Vector3 most;
    // Which rays of the part of the fan under way meet the box, a bit for each.
    std::uint64_t meetsRays = 0;
    bool isFramed = false;
    Quaternion inverse = NoRotation;
    Vector3 origin{};
};

class CollisionWorld {
public:
    static CollisionWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);
    void NoteShapeChanged(Collider& collider);
    // Has every live collider on the object and below it read its rigid body again.
    void RefreshBelow(SceneObject& object);
    void Enlist(RigidBody& body);
    // A rigid body that leaves: the colliders that moved with it read their rigid body again.
    void Release(RigidBody& body);

    void LetLayersMeet(Layer layer, LayerMask others);
    bool DoLayersMeet(Layer first, Layer second) const {
        return (meets[static_cast<std::size_t>(first)] >> static_cast<int>(second) & 1) != 0;
    }
    bool CanMeet(const ColliderProxy& first, const ColliderProxy& second) const;

    // Brings Bullet up to date with every collider that moved since it was last read.
    void Flush();
    void Cast(Vector3 origin, float radius, Vector3 direction, float length, LayerMask layers, bool all,
              std::vector<RayHit>& hits);
    void CastFan(Vector3 origin, std::span<const Vector3> directions, float length, LayerMask layers,
                 std::span<std::optional<RayHit>> hits);
    void Step();

private:
    CollisionWorld();

    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
        std::uint32_t firstGeneration = 0;
        std::uint32_t secondGeneration = 0;
        std::uint64_t seenIn = 0;
        bool isTrigger = false;
    };
    enum class Phase { Begin, Stay, End };
    using ContactKey = std::pair<std::uint64_t, std::uint64_t>;

    // The push of one body out of the solids it meets: the most along each axis either way.
    struct Push {
        RigidBody* body = nullptr;
        Vector3 most{};
        Vector3 least{};
    };
    using KeyedContact = std::pair<ContactKey, Contact>;

    void Sync(ColliderProxy& proxy);
    void PlaceBox(ColliderProxy& proxy, const btTransform& pose);
    void Refilter();
    void BuildShape(ColliderProxy& proxy, Vector3 scale);
    void Insert(ColliderProxy& proxy);
    void Erase(ColliderProxy& proxy);
    void MoveBodies();
    bool IsTouching(btBroadphasePair& pair);
    void NotePush(const ColliderProxy& proxy, const btPersistentManifold& manifold, float share);
    void NotePush(const ColliderProxy& proxy, Vector3 push);
    void PushBodiesOut();
    void FindContacts();
    static bool StillHolds(const Contact& contact);
    const Contact* FindContact(const ContactKey& key) const;
    // Takes a copy, which the callbacks it calls cannot move.
    void Deliver(Contact contact, Phase phase);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // For each layer, the bits of the layers it meets; the broadphase reads it when it pairs.
    std::array<std::uint32_t, 32> meets{};
    SplitBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<ColliderProxy*> inWorld;
    std::vector<ColliderProxy*> queued;
    std::vector<Ref<RigidBody>> enlisted;
    std::vector<Ref<RigidBody>> moving;

    // By key: flat, so that a step allocates nothing once they have room.
    std::vector<KeyedContact> contacts;
    std::vector<ContactKey> begun;
    std::vector<ContactKey> going;
    std::vector<Contact> ended;
    std::vector<Push> pushes;
    btManifoldArray manifolds;

    // What a fan of rays may meet, those of it that some ray meets, the same laid out ray by ray, and the hit of the
    // ray under way: kept from one fan to the next.
    std::vector<FanCandidate> fanCandidates;
    std::vector<FanCandidate*> metCandidates;
    std::vector<FanCandidate*> rayCandidates;
    std::vector<RayHit> fanHits;
};

} // namespace Engine
