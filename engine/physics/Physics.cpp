#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Behaviour.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace Engine {

namespace {

// The narrowphase round under way. A collider that moves is stamped with it; the pairs of the round look again only
// where a side carries the stamp.
std::uint64_t currentRound = 1;

// The smallest size a shape is given, so that a collider scaled to nothing stays a point rather than a broken shape.
constexpr float Smallest = 1e-4f;
// Contacts that a step has room for before its lists first grow: some ten times what a level crowded with eight
// long snakes has at once.
constexpr std::size_t ContactRoom = 256;
// What a fan's lists have room for before they first grow: in the heavy level a rival's fan gathers some 80 colliders
// and its rays meet their boxes some 115 times, so a fan some ten times as crowded does not allocate either.
constexpr std::size_t FanCandidateRoom = 1024;
constexpr std::size_t FanMeetingRoom = 4096;
// How far ahead in the queue of moved colliders their records, and then their broadphase proxies, are asked for.
constexpr std::size_t RecordsAhead = 16;
constexpr std::size_t ProxiesAhead = 8;
// How many moves ahead a box that no body carries reaches, the way it went, when it leaves its loose box.
constexpr float StepsAhead = 4;
// Bullet rounds the corners of a box by this much at most.
constexpr float BoxMargin = 0.04f;

// Bullet's own memory, its trees' nodes above all, which fans walk by the hundred and every bone's move reaches: from
// the memory the colliders' records come from rather than from all over the general heap. Bullet does not say how
// much it gives back, so each chunk says so itself, in a header in front of it that ends with a mark; memory without
// the mark came from Bullet's own allocation, which keeps the place it took it from just in front.
constexpr std::size_t BulletHeader = 16;
constexpr std::uint64_t BulletPooledMark = 0x5A0B'7E11'0000'0001;
constexpr std::uint64_t BulletAlignedMark = 0x5A0B'7E11'0000'0002;

void* TakeForBullet(std::size_t bytes, int alignment) {
    const auto align = static_cast<std::size_t>(std::max(alignment, 1));
    char* chunk = nullptr;
    std::uint64_t mark = BulletPooledMark;
    std::size_t kept = 0;
    if (align <= BulletHeader) {
        kept = bytes + BulletHeader;
        chunk = static_cast<char*>(ObjectMemory::Take(kept)) + BulletHeader;
    } else {
        // Never asked for by the parts of Bullet the game uses, which align to 16.
        chunk = static_cast<char*>(::operator new(bytes + align, std::align_val_t(align))) + align;
        mark = BulletAlignedMark;
        kept = align;
    }
    std::memcpy(chunk - BulletHeader, &kept, sizeof(kept));
    std::memcpy(chunk - sizeof(mark), &mark, sizeof(mark));
    return chunk;
}

void GiveForBullet(void* at) {
    if (!at)
        return;
    char* chunk = static_cast<char*>(at);
    std::uint64_t mark = 0;
    std::memcpy(&mark, chunk - sizeof(mark), sizeof(mark));
    if (mark != BulletPooledMark && mark != BulletAlignedMark) {
        // Bullet's own allocation keeps only the place it took the memory from in front of it, so nothing further
        // in front is read.
        std::free(*(reinterpret_cast<void**>(chunk) - 1));
        return;
    }
    std::size_t kept = 0;
    std::memcpy(&kept, chunk - BulletHeader, sizeof(kept));
    if (mark == BulletPooledMark)
        ObjectMemory::Give(chunk - BulletHeader, kept);
    else
        ::operator delete(chunk - kept, std::align_val_t(kept));
}

// Every collision object in the world is a collider's record.
ColliderProxy& ProxyOf(const btCollisionObject* object) {
    return static_cast<ColliderProxy&>(const_cast<btCollisionObject&>(*object));
}

// What bringing a collider up to date reads and writes of its record: the pose Bullet's object keeps at its start,
// and the record's own fields after it, up to the round in which it last moved.
void PrefetchRecord(const ColliderProxy& proxy) {
    Prefetch(&proxy.getWorldTransform(), sizeof(btTransform));
    Prefetch(&proxy.boxReach, static_cast<std::size_t>(reinterpret_cast<const char*>(&proxy.body) -
                                                       reinterpret_cast<const char*>(&proxy.boxReach)));
}

ColliderProxy& ProxyOf(const btBroadphaseProxy* proxy) {
    return ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// A collider's layer is also the one bit of its broadphase group, so that a query can pass over the colliders of other
// layers in the tree's own leaves, without reaching for each collider.
int GroupOf(Layer layer) {
    return static_cast<int>(1u << static_cast<int>(layer));
}

bool IsOnLayers(const btBroadphaseProxy* handle, LayerMask layers) {
    return (static_cast<std::uint32_t>(handle->m_collisionFilterGroup) & layers.bits) != 0;
}

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

// What a simple pair found, kept in the pair itself.
constexpr int SimpleIsKnown = 1;
constexpr int SimpleTouches = 2;

class LayerFilter final : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const CollisionWorld& world) : world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        return world.CanMeet(ProxyOf(first), ProxyOf(second));
    }

private:
    const CollisionWorld& world;
};

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const ColliderProxy& first = ProxyOf(pair.m_pProxy0);
    const ColliderProxy& second = ProxyOf(pair.m_pProxy1);
    const bool isSimple = IsSimplePair(first, second);
    // Where neither side moved, what was found before still holds.
    const bool isKnown = isSimple ? (pair.m_internalTmpValue & SimpleIsKnown) != 0 : pair.m_algorithm != nullptr;
    if (isKnown && first.movedIn != currentRound && second.movedIn != currentRound)
        return;
    if (isSimple) {
        const bool touches = SimpleOverlap(first, second)->depth >= 0;
        pair.m_internalTmpValue = SimpleIsKnown | (touches ? SimpleTouches : 0);
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Gathers the hits of one cast: the nearest, or the nearest on each collider.
class HitCollector {
public:
    HitCollector(Vector3 origin, float radius, Vector3 direction, float length, LayerMask layers, bool all,
                 std::vector<RayHit>& hits)
        : origin(origin), radius(radius), direction(direction), length(length), layers(layers), all(all), hits(hits) {}

    // Whether Bullet is to test the collider. A ray takes its hit on a simple shape here and leaves Bullet the
    // meshes.
    bool Wants(const btBroadphaseProxy* handle) {
        if (!IsOnLayers(handle, layers))
            return false;
        const ColliderProxy& proxy = ProxyOf(handle);
        if (StartsInside(proxy, origin, radius))
            return false;
        if (radius > 0 || proxy.kind == ColliderShape::Mesh)
            return true;
        const Quaternion inverse = glm::inverse(proxy.rotation);
        OfferSimple(proxy, inverse, inverse * (origin - proxy.position));
        return false;
    }

    // A ray's hit on a sphere, capsule or box, given the shape's inverse rotation and the ray's origin in its space.
    void OfferSimple(const ColliderProxy& proxy, const Quaternion& inverse, Vector3 localOrigin) {
        const auto hit = RayMeetsShape(proxy, localOrigin, inverse * direction);
        if (hit && hit->distance <= length)
            Take(&proxy, hit->distance / length, proxy.rotation * hit->normal, nullptr);
    }

    // Returns the fraction beyond which later hits are of no use.
    float Take(const btCollisionObject* object, float fraction, Vector3 normal, const Vector3* point) {
        ColliderProxy& proxy = ProxyOf(object);
        const float distance = fraction * length;
        if (!all && !hits.empty() && hits.front().distance <= distance)
            return hits.front().distance / length;
        normal = Normalized(normal);
        if (glm::dot(normal, direction) > 0)
            normal = -normal;
        RayHit hit{point ? *point : origin + direction * distance, normal, distance, Ref<Collider>(*proxy.owner)};
        if (!all) {
            hits.assign(1, hit);
            return fraction;
        }
        const auto same =
            std::ranges::find_if(hits, [&proxy](const RayHit& other) { return other.collider.Get() == proxy.owner; });
        if (same == hits.end())
            hits.push_back(hit);
        else if (distance < same->distance)
            *same = hit;
        return 1;
    }

    void Finish() {
        // A collider gives one hit at most, so the order is total: no stable sort, which would allocate, is needed.
        std::ranges::sort(hits, [](const RayHit& first, const RayHit& second) {
            if (first.distance != second.distance)
                return first.distance < second.distance;
            return first.collider->BuildOrder() < second.collider->BuildOrder();
        });
    }

    const Vector3 origin;
    const float radius;

private:
    Vector3 direction;
    float length;
    LayerMask layers;
    bool all;
    std::vector<RayHit>& hits;
};

class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    explicit RayCollector(HitCollector& collector) : collector(collector) {
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* handle) const override { return collector.Wants(handle); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        m_collisionObject = result.m_collisionObject;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        m_closestHitFraction =
            collector.Take(result.m_collisionObject, result.m_hitFraction, FromBullet(normal), nullptr);
        return m_closestHitFraction;
    }

private:
    HitCollector& collector;
};

class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCollector(HitCollector& collector) : collector(collector) {}
    bool needsCollision(btBroadphaseProxy* handle) const override { return collector.Wants(handle); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A sphere that already touches a mesh at its start ignores that touch, as it ignores any collider it
        // starts in.
        if (result.m_hitFraction <= 0)
            return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const Vector3 point = FromBullet(result.m_hitPointLocal);
        m_closestHitFraction =
            collector.Take(result.m_hitCollisionObject, result.m_hitFraction, FromBullet(normal), &point);
        return m_closestHitFraction;
    }

private:
    HitCollector& collector;
};

// Holds Bullet's casts to the trees of some layers while it lives.
class QueryLimit {
public:
    QueryLimit(SplitBroadphase& broadphase, std::uint32_t groups) : broadphase(broadphase) {
        broadphase.LimitQueries(groups);
    }
    ~QueryLimit() { broadphase.LimitQueries(SplitBroadphase::Everything); }
    QueryLimit(const QueryLimit&) = delete;
    QueryLimit& operator=(const QueryLimit&) = delete;

private:
    SplitBroadphase& broadphase;
};

RigidBody* NearestLiveBody(SceneObject& object) {
    for (SceneObject* at = &object; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            auto* body = dynamic_cast<RigidBody*>(component.get());
            if (body && body->IsLive())
                return body;
        }
    }
    return nullptr;
}

void Notify(SceneObject& object, Collider& other, bool isTrigger, bool begins, bool ends,
            const std::function<bool()>& stillHolds) {
    // A callback may add components; those join in at the next contact.
    const std::size_t count = object.Components().size();
    for (std::size_t index = 0; index < count && index < object.Components().size(); ++index) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.Components()[index].get());
        if (!behaviour || !behaviour->IsLive())
            continue;
        if (!stillHolds())
            return;
        Log::Guarded(object.Name(), [&] {
            if (isTrigger) {
                if (begins)
                    behaviour->OnContactBegin(other);
                else if (ends)
                    behaviour->OnContactEnd(other);
                else
                    behaviour->OnContactStay(other);
            } else {
                if (begins)
                    behaviour->OnCollisionBegin(other);
                else if (ends)
                    behaviour->OnCollisionEnd(other);
                else
                    behaviour->OnCollisionStay(other);
            }
        });
    }
}

} // namespace

CollisionWorld& CollisionWorld::Get() {
    // Never freed: colliders of objects that outlive every scene still leave it at exit. Bullet allocates nothing
    // before the world is made, so all it gives back came from the functions set here.
    static CollisionWorld* const instance = [] {
        btAlignedAllocSetCustomAligned(&TakeForBullet, &GiveForBullet);
        return new CollisionWorld;
    }();
    return *instance;
}

CollisionWorld::CollisionWorld()
    : broadphase([](const btBroadphaseProxy& proxy) { return ProxyOf(&proxy).body != nullptr; }, meets),
      filter(std::make_unique<LayerFilter>(*this)) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    dispatcher.setNearCallback(&NearCallback);
    world.setForceUpdateAllAabbs(false);
    // A bone moves about a tenth of a unit a step: a looser box lets it go a few steps before the tree is changed.
    gDbvtMargin = 0.25f;
    // Each step puts back a hundredth of a tree's leaves from the top, besides those that left their loose boxes:
    // enough to keep the trees in shape as snakes wind through them. A tenth, with a thousand bones in the tree of
    // all that no body carries, cost a crowded level a twentieth of its step, and the step is quicker without it.
    broadphase.m_dupdates = 1;
    // Room for the contacts and fans of a crowded level from the start, so that a step with more of them than any
    // before it does not allocate either.
    contacts.reserve(ContactRoom);
    begun.reserve(ContactRoom);
    going.reserve(ContactRoom);
    ended.reserve(ContactRoom);
    fanCandidates.reserve(FanCandidateRoom);
    metCandidates.reserve(FanCandidateRoom);
    rayCandidates.reserve(FanMeetingRoom);
}

bool CollisionWorld::CanMeet(const ColliderProxy& first, const ColliderProxy& second) const {
    if (!first.body && !second.body)
        return false;
    if (first.body == second.body)
        return false;
    return DoLayersMeet(first.layer, second.layer);
}

void CollisionWorld::LetLayersMeet(Layer layer, LayerMask others) {
    const auto before = meets;
    for (int other = 0; other < 32; ++other) {
        if (!others.Contains(static_cast<Layer>(other)))
            continue;
        meets[static_cast<std::size_t>(layer)] |= 1u << other;
        meets[static_cast<std::size_t>(other)] |= 1u << static_cast<int>(layer);
    }
    if (meets != before)
        Refilter();
}

void CollisionWorld::Refilter() {
    // The filter is asked only when a pair first overlaps, so every collider enters anew. Contacts are kept by the
    // colliders' own numbers and carry on.
    for (ColliderProxy* proxy : inWorld) {
        world.removeCollisionObject(proxy);
        world.addCollisionObject(proxy, GroupOf(proxy->layer), btBroadphaseProxy::AllFilter);
        proxy->handle = proxy->getBroadphaseHandle();
        proxy->movedIn = currentRound;
    }
}

// Colliders entering and leaving.

void CollisionWorld::Add(Collider& collider) {
    if (!collider.proxy)
        collider.proxy = std::make_unique<ColliderProxy>(collider);
    ColliderProxy& proxy = *collider.proxy;
    if (proxy.index != ColliderProxy::Outside)
        return;
    proxy.layer = collider.Object().Layer();
    proxy.body = NearestLiveBody(collider.Object());
    Sync(proxy);
    if (proxy.shape)
        Insert(proxy);
}

void CollisionWorld::Insert(ColliderProxy& proxy) {
    proxy.setActivationState(DISABLE_DEACTIVATION);
    proxy.index = inWorld.size();
    proxy.owner->isInWorld = true;
    inWorld.push_back(&proxy);
    ++proxy.generation;
    proxy.movedIn = currentRound;
    world.addCollisionObject(&proxy, GroupOf(proxy.layer), btBroadphaseProxy::AllFilter);
    proxy.handle = proxy.getBroadphaseHandle();
}

void CollisionWorld::Remove(Collider& collider) {
    if (!collider.proxy)
        return;
    Erase(*collider.proxy);
}

void CollisionWorld::Erase(ColliderProxy& proxy) {
    if (proxy.owner->syncIsQueued) {
        std::erase(queued, &proxy);
        proxy.owner->syncIsQueued = false;
    }
    if (proxy.index == ColliderProxy::Outside)
        return;
    world.removeCollisionObject(&proxy);
    proxy.handle = nullptr;
    inWorld[proxy.index] = inWorld.back();
    inWorld[proxy.index]->index = proxy.index;
    inWorld.pop_back();
    proxy.index = ColliderProxy::Outside;
    proxy.owner->isInWorld = false;
    proxy.body = nullptr;
}

void CollisionWorld::NoteMoved(Collider& collider) {
    if (!collider.isInWorld || collider.syncIsQueued)
        return;
    collider.syncIsQueued = true;
    queued.push_back(collider.proxy.get());
}

void CollisionWorld::NoteShapeChanged(Collider& collider) {
    if (!collider.proxy)
        return;
    collider.proxy->shapeIsStale = true;
    NoteMoved(collider);
}

void CollisionWorld::RefreshBelow(SceneObject& object) {
    if (object.IsDoomed())
        return;
    for (Collider* collider : object.GetAllInChildren<Collider>()) {
        if (collider->IsLive()) {
            Remove(*collider);
            Add(*collider);
        }
    }
}

void CollisionWorld::Release(RigidBody& body) {
    std::vector<Collider*> carried;
    for (ColliderProxy* proxy : inWorld) {
        if (proxy->body == &body)
            carried.push_back(proxy->owner);
    }
    for (Collider* collider : carried) {
        Remove(*collider);
        if (!collider->Object().IsDoomed())
            Add(*collider);
    }
}

void CollisionWorld::Enlist(RigidBody& body) {
    if (body.isEnlisted)
        return;
    body.isEnlisted = true;
    enlisted.emplace_back(body);
}

// Keeping Bullet in line with the scene.

void CollisionWorld::BuildShape(ColliderProxy& proxy, Vector3 scale) {
    const Collider& collider = *proxy.owner;
    const Vector3 dimensions = collider.Dimensions();
    proxy.appliedScale = scale;
    proxy.shapeIsStale = false;
    std::unique_ptr<btCollisionShape> shape;
    switch (collider.Shape()) {
    case ColliderShape::Box: {
        proxy.extent = glm::max(glm::abs(dimensions) * scale * 0.5f, Vector3(Smallest));
        auto box = std::make_unique<btBoxShape>(ToBullet(proxy.extent));
        const float least = std::min({proxy.extent.x, proxy.extent.y, proxy.extent.z});
        box->setMargin(std::min(BoxMargin, least * 0.1f));
        proxy.boxReach =
            box->getHalfExtentsWithoutMargin() + btVector3(box->getMargin(), box->getMargin(), box->getMargin());
        shape = std::move(box);
        break;
    }
    case ColliderShape::Sphere: {
        const float radius = std::max(std::abs(dimensions.x) * std::max({scale.x, scale.y, scale.z}), Smallest);
        proxy.extent = {radius, 0, 0};
        shape = std::make_unique<btSphereShape>(radius);
        break;
    }
    case ColliderShape::Capsule: {
        const float radius = std::max(std::abs(dimensions.x) * std::max(scale.x, scale.z), Smallest);
        const float height = std::max(std::abs(dimensions.y) * scale.y, 2 * radius);
        proxy.extent = {radius, height / 2 - radius, 0};
        shape = std::make_unique<btCapsuleShape>(radius, height - 2 * radius);
        break;
    }
    case ColliderShape::Mesh: {
        const btVector3 scaling = ToBullet(glm::max(scale, Vector3(Smallest)));
        if (proxy.shape) {
            proxy.shape->setLocalScaling(scaling);
            return;
        }
        const auto& mesh = static_cast<const MeshCollider&>(collider).Mesh();
        if (!mesh)
            return;
        auto triangles = std::make_unique<btTriangleMesh>();
        const auto& vertices = mesh->vertices;
        const auto& indices = mesh->indices;
        for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
            if (indices[at] >= vertices.size() || indices[at + 1] >= vertices.size() ||
                indices[at + 2] >= vertices.size())
                continue; // a corner that names no vertex leaves its triangle out
            const Vector3 corners[] = {vertices[indices[at]].position, vertices[indices[at + 1]].position,
                                       vertices[indices[at + 2]].position};
            if (!IsFinite(corners[0]) || !IsFinite(corners[1]) || !IsFinite(corners[2]))
                continue;
            triangles->addTriangle(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
        }
        if (triangles->getNumTriangles() == 0) {
            Log::Warning("{}: its mesh collider has no triangles", collider.Object().Name());
            return;
        }
        auto meshShape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
        meshShape->setLocalScaling(scaling);
        proxy.triangles = std::move(triangles);
        shape = std::move(meshShape);
        break;
    }
    }
    // The shape changes in place, so the pairs it is in and their results carry on.
    proxy.setCollisionShape(shape.get());
    proxy.shape = std::move(shape);
}

void CollisionWorld::Sync(ColliderProxy& proxy) {
    const SceneObject& object = proxy.owner->Object();
    const Vector3 position = object.Position();
    const Quaternion rotation = object.Rotation();
    const Vector3 scale = object.Scale();
    const Vector3 size = glm::abs(scale);
    if (!IsFinite(position) || !IsFinite(size) || !std::isfinite(glm::dot(rotation, rotation)))
        return; // a broken pose leaves the collider where it was last seen
    if (proxy.shapeIsStale || size != proxy.appliedScale)
        BuildShape(proxy, size);
    proxy.position = position + rotation * (scale * proxy.owner->Center());
    proxy.rotation = rotation;
    const btTransform pose(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(proxy.position));
    // Written in place: the count of changes that setting it would raise is read only by compound shapes, which
    // no collider makes, and lies in a part of the object that nothing else here reads.
    proxy.getWorldTransform() = pose;
    proxy.movedIn = currentRound;
    if (proxy.index == ColliderProxy::Outside)
        return;
    if (proxy.kind == ColliderShape::Box)
        PlaceBox(proxy, pose);
    else
        world.updateSingleAabb(&proxy);
}

void CollisionWorld::PlaceBox(ColliderProxy& proxy, const btTransform& pose) {
    // The bounds that Bullet's box gives and its world widens by the distance at which contacts break, worked out
    // by the same sums from what the record keeps: a snake's bones move every step, and reaching for each one's
    // shape and collision object cost more than the sums. A collider here is a static object to Bullet, whose world
    // places its bounds however large they are.
    const btMatrix3x3 turned = pose.getBasis().absolute();
    const btVector3 extent = proxy.boxReach.dot3(turned[0], turned[1], turned[2]);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    btVector3 least = pose.getOrigin() - extent;
    btVector3 most = pose.getOrigin() + extent;
    least -= threshold;
    most += threshold;
    // The leaf of a box that no body carries reaches on the way the box goes, as a snake's bones and tail keep going
    // along its trail. That keeps a pair of it a little longer, while the loose boxes still meet. The bones and tails
    // meet only the heads' spheres, a simple pair that is worked out afresh whenever a side moves and keeps nothing
    // from step to step, so what is found is the same.
    broadphase.MoveAabb(proxy.handle, least, most, proxy.body ? 0 : StepsAhead);
}

void CollisionWorld::Flush() {
    // Reading a pose calls nothing back, so the queue cannot grow while it is worked off. A snake's bones are a
    // thousand records and broadphase proxies apart in memory, each a wait when reached: the records a few places
    // ahead are asked for while this one is worked out, and the proxies of those nearer, whose records have come.
    const std::size_t count = queued.size();
    for (std::size_t at = 0; at < count; ++at) {
        if (at + RecordsAhead < count)
            PrefetchRecord(*queued[at + RecordsAhead]);
        if (at + ProxiesAhead < count && queued[at + ProxiesAhead]->handle)
            broadphase.Prefetch(queued[at + ProxiesAhead]->handle);
        ColliderProxy& proxy = *queued[at];
        proxy.owner->syncIsQueued = false;
        Sync(proxy);
    }
    queued.clear();
}

// Casts.

void CollisionWorld::Cast(Vector3 origin, float radius, Vector3 direction, float length, LayerMask layers, bool all,
                          std::vector<RayHit>& hits) {
    hits.clear();
    direction = Normalized(direction);
    const Vector3 end = origin + direction * length;
    if (IsZero(direction) || !(length > 0) || !(radius >= 0) || !IsFinite(origin) || !IsFinite(end) ||
        !std::isfinite(radius))
        return;
    Flush();
    HitCollector collector(origin, radius, direction, length, layers, all, hits);
    // The trees of other layers are passed over whole.
    const QueryLimit limit(broadphase, layers.bits);
    if (radius == 0) {
        RayCollector callback(collector);
        world.rayTest(ToBullet(origin), ToBullet(end), callback);
    } else {
        const btSphereShape sphere(radius);
        SweepCollector callback(collector);
        world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), ToBullet(origin)),
                              btTransform(btQuaternion::getIdentity(), ToBullet(end)), callback);
    }
    collector.Finish();
}

namespace {

// A fan's ray is tested against a candidate's exact shape only where it meets the candidate's box, grown by this
// much so that rounding never loses a hit; the box is already larger than the shape by Bullet's margins.
constexpr float FanBoxSlack = 1e-3f;

// A fan's rays are tested against each box a block at a time, side by side in lanes, with the same sums for each
// lane as a lone segment against a box, and without a branch for each ray and axis, which a fan's rays take every way.
constexpr std::size_t FanLanes = 8;
// The rays whose tests are kept together for each box, a bit each: a fan of more is worked through in parts.
constexpr std::size_t FanRaysAtOnce = 64;
constexpr std::size_t FanBlocks = FanRaysAtOnce / FanLanes;

struct FanBlock {
    // For each axis and lane, 1 over the unit direction there: infinite where the ray runs flat along the axis.
    std::array<std::array<float, FanLanes>, 3> inverse{};
    // A bit for each lane with a ray: none there, a zero one or one that runs off to no end meets nothing.
    std::uint32_t live = 0;
};

// Which lanes' segments, from `origin` for `length`, meet the box: a bit for each lane. A lane enters the box's slab
// on each axis no earlier than it leaves it on another. The enter and leave distances only ever grow and shrink, so a
// lane that comes out of one axis beyond reach stays out, and all three axes can be worked out before it is looked
// at. A ray flat along an axis, with its infinite inverse, is pushed out there to both ends when it starts beside the
// slab, and left as it was when it starts within it: infinities of either sign, or where it starts on a face, an
// undefined distance, which neither comparison takes.
std::uint32_t LanesMeetingBox(const FanBlock& block, Vector3 origin, float length, Vector3 least, Vector3 most) {
    std::array<float, FanLanes> enter{};
    std::array<float, FanLanes> leave{};
    leave.fill(length);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const int at = static_cast<int>(axis);
        const float low = least[at] - origin[at];
        const float high = most[at] - origin[at];
        const auto& inverse = block.inverse[axis];
        for (std::size_t lane = 0; lane < FanLanes; ++lane) {
            const float near = low * inverse[lane];
            const float far = high * inverse[lane];
            const bool isBackward = near > far;
            const float nearer = isBackward ? far : near;
            const float farther = isBackward ? near : far;
            enter[lane] = enter[lane] < nearer ? nearer : enter[lane];
            leave[lane] = farther < leave[lane] ? farther : leave[lane];
        }
    }
    // Each lane's bit taken from a table rather than shifted, so that the lanes are gathered side by side too.
    constexpr auto bits = [] {
        std::array<std::uint32_t, FanLanes> each{};
        for (std::size_t lane = 0; lane < FanLanes; ++lane)
            each[lane] = 1u << lane;
        return each;
    }();
    std::uint32_t meets = 0;
    for (std::size_t lane = 0; lane < FanLanes; ++lane)
        meets |= bits[lane] & (0u - static_cast<std::uint32_t>(!(enter[lane] > leave[lane])));
    return meets & block.live;
}

// Gathers the colliders of a fan's layers whose boxes come within the rays' reach and that the fan does not start
// inside, with their boxes grown by the slack. The fan's box has corners beyond that reach, and a box there meets no
// ray, even grown by the slack on every axis. A snake's bones lie all over the bones' tree, and each leaf's record and
// collider is a reach into memory of its own: a leaf is passed over by its loose box where it can be, which holds its
// collider's box, and a collider's pose is read only where the origin lies in its box, the only place it can start
// inside it. A leaf within reach is looked at a few leaves later than the walk comes to it, once its broadphase proxy,
// asked for then, has come: the walk goes on meanwhile, and the colliders are gathered in the order it met them.
class FanCandidates final : public btDbvt::ICollide {
public:
    FanCandidates(Vector3 origin, float length, LayerMask layers, std::vector<FanCandidate>& found)
        : origin(origin), reach((length + 2 * FanBoxSlack) * (length + 2 * FanBoxSlack)), layers(layers), found(found) {
    }

    // A node's box holds those of all the leaves below it: none of them is within reach unless it is.
    bool Descent(const btDbvtNode* node) override {
        return IsWithinReach(FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs()));
    }

    void Process(const btDbvtNode* leaf) override {
        if (!IsWithinReach(FromBullet(leaf->volume.Mins()), FromBullet(leaf->volume.Maxs())))
            return;
        const auto* handle = static_cast<const btBroadphaseProxy*>(leaf->data);
        Prefetch(handle, sizeof(btBroadphaseProxy));
        if (waiting == LeavesAhead)
            Look(waitingLeaves[next]);
        else
            ++waiting;
        waitingLeaves[next] = handle;
        next = (next + 1) % LeavesAhead;
    }

    // Looks at the leaves still waiting, the earliest first; the walks are over.
    void Finish() {
        for (; waiting > 0; --waiting)
            Look(waitingLeaves[(next + LeavesAhead - waiting) % LeavesAhead]);
    }

private:
    // How many leaves within reach the walk goes past before it looks at the first of them.
    static constexpr std::size_t LeavesAhead = 8;

    void Look(const btBroadphaseProxy* handle) {
        if (!IsOnLayers(handle, layers))
            return;
        const Vector3 least = FromBullet(handle->m_aabbMin);
        const Vector3 most = FromBullet(handle->m_aabbMax);
        if (!IsWithinReach(least, most))
            return;
        const bool holdsOrigin =
            glm::all(glm::lessThanEqual(least, origin)) && glm::all(glm::lessThanEqual(origin, most));
        if (holdsOrigin && StartsInside(ProxyOf(handle), origin, 0))
            return;
        // Written field by field where it stays, rather than made aside and copied there: the copy read what had
        // just been written in parts, and waited for it.
        FanCandidate& candidate = found.emplace_back();
        candidate.handle = handle;
        candidate.least = least - Vector3(FanBoxSlack);
        candidate.most = most + Vector3(FanBoxSlack);
        // The rays read the record's shape and pose once one meets the box: asked for now, it comes meanwhile.
        const ColliderProxy& proxy = ProxyOf(handle);
        Prefetch(&proxy.position, static_cast<std::size_t>(reinterpret_cast<const char*>(&proxy.shapeIsStale) -
                                                           reinterpret_cast<const char*>(&proxy.position)));
    }

    bool IsWithinReach(Vector3 least, Vector3 most) const {
        const Vector3 nearest = glm::clamp(origin, least, most);
        return glm::dot(nearest - origin, nearest - origin) <= reach;
    }

    Vector3 origin;
    float reach;
    LayerMask layers;
    std::vector<FanCandidate>& found;
    std::array<const btBroadphaseProxy*, LeavesAhead> waitingLeaves{};
    std::size_t waiting = 0;
    std::size_t next = 0;
};

} // namespace

void CollisionWorld::CastFan(Vector3 origin, std::span<const Vector3> directions, float length, LayerMask layers,
                             std::span<std::optional<RayHit>> hits) {
    std::ranges::fill(hits, std::nullopt);
    if (!(length > 0) || !IsFinite(origin))
        return;
    Flush();
    // Every ray lies in the box round the origin and the rays' ends, so what a ray can meet is found once in it.
    Vector3 least = origin;
    Vector3 most = origin;
    for (const Vector3 direction : directions) {
        const Vector3 end = origin + Normalized(direction) * length;
        if (IsFinite(end)) {
            least = glm::min(least, end);
            most = glm::max(most, end);
        }
    }
    fanCandidates.clear();
    FanCandidates gather(origin, length, layers, fanCandidates);
    // The colliders are gathered in the order of the trees' levels. Only which of two colliders at the very same
    // distance a ray reports could follow from it; the point of its hit is the same either way.
    broadphase.QueryByLevels(ToBullet(least), ToBullet(most), layers.bits, gather);
    gather.Finish();
    const std::size_t rays = std::min(directions.size(), hits.size());
    for (std::size_t first = 0; first < rays; first += FanRaysAtOnce) {
        const std::size_t count = std::min(FanRaysAtOnce, rays - first);
        const std::size_t blocks = (count + FanLanes - 1) / FanLanes;
        std::array<FanBlock, FanBlocks> lanes;
        for (std::size_t ray = 0; ray < count; ++ray) {
            const Vector3 direction = Normalized(directions[first + ray]);
            if (IsZero(direction) || !IsFinite(origin + direction * length))
                continue;
            FanBlock& block = lanes[ray / FanLanes];
            const std::size_t lane = ray % FanLanes;
            block.live |= 1u << lane;
            for (std::size_t axis = 0; axis < 3; ++axis)
                block.inverse[axis][lane] = 1 / direction[static_cast<int>(axis)];
        }
        // Each ray then looks only at the candidates whose boxes it meets, in the order they were gathered: they are
        // laid out ray by ray, counted first.
        std::array<std::uint32_t, FanRaysAtOnce + 1> starts{};
        metCandidates.clear();
        for (FanCandidate& candidate : fanCandidates) {
            std::uint64_t meets = 0;
            for (std::size_t block = 0; block < blocks; ++block) {
                meets |= static_cast<std::uint64_t>(
                             LanesMeetingBox(lanes[block], origin, length, candidate.least, candidate.most))
                         << (block * FanLanes);
            }
            if (meets == 0)
                continue;
            candidate.meetsRays = meets;
            metCandidates.push_back(&candidate);
            for (std::uint64_t left = meets; left != 0; left &= left - 1)
                ++starts[static_cast<std::size_t>(std::countr_zero(left)) + 1];
        }
        for (std::size_t ray = 0; ray < count; ++ray)
            starts[ray + 1] += starts[ray];
        rayCandidates.resize(starts[count]);
        std::array<std::uint32_t, FanRaysAtOnce> next{};
        std::copy_n(starts.begin(), count, next.begin());
        for (FanCandidate* candidate : metCandidates) {
            for (std::uint64_t left = candidate->meetsRays; left != 0; left &= left - 1)
                rayCandidates[next[static_cast<std::size_t>(std::countr_zero(left))]++] = candidate;
        }
        for (std::size_t ray = 0; ray < count; ++ray) {
            if (starts[ray] == starts[ray + 1])
                continue;
            const Vector3 direction = Normalized(directions[first + ray]);
            const Vector3 end = origin + direction * length;
            HitCollector collector(origin, 0, direction, length, layers, false, fanHits);
            fanHits.clear();
            RayCollector meshes(collector);
            const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
            const btTransform to(btQuaternion::getIdentity(), ToBullet(end));
            for (std::uint32_t at = starts[ray]; at < starts[ray + 1]; ++at) {
                FanCandidate& candidate = *rayCandidates[at];
                ColliderProxy& proxy = ProxyOf(candidate.handle);
                if (proxy.kind != ColliderShape::Mesh) {
                    // The candidate's turn and where the origin lies in its space are the same for every ray.
                    if (!candidate.isFramed) {
                        candidate.inverse = glm::inverse(proxy.rotation);
                        candidate.origin = candidate.inverse * (origin - proxy.position);
                        candidate.isFramed = true;
                    }
                    collector.OfferSimple(proxy, candidate.inverse, candidate.origin);
                } else if (meshes.m_closestHitFraction > 0) {
                    btCollisionWorld::rayTestSingle(from, to, &proxy, proxy.getCollisionShape(),
                                                    proxy.getWorldTransform(), meshes);
                }
            }
            if (!fanHits.empty())
                hits[first + ray] = fanHits.front();
        }
    }
}

// The step.

void CollisionWorld::MoveBodies() {
    moving.swap(enlisted);
    for (const Ref<RigidBody>& entry : moving) {
        RigidBody* body = entry.Get();
        if (!body)
            continue;
        body->isEnlisted = false;
        const auto position = std::exchange(body->pendingPosition, std::nullopt);
        const auto rotation = std::exchange(body->pendingRotation, std::nullopt);
        if (!body->IsLive())
            continue;
        body->isBeingPlaced = true;
        if (position)
            body->Object().SetPosition(*position);
        if (rotation)
            body->Object().SetRotation(*rotation);
        body->isBeingPlaced = false;
    }
    moving.clear();
}

void CollisionWorld::NotePush(const ColliderProxy& proxy, const btPersistentManifold& manifold, float share) {
    float deepest = 0;
    Vector3 push{};
    const bool isFirst = manifold.getBody0() == &proxy;
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        if (point.getDistance() < deepest) {
            deepest = point.getDistance();
            // The normal points from the second body toward the first.
            push = FromBullet(point.m_normalWorldOnB) * (-deepest * share * (isFirst ? 1.0f : -1.0f));
        }
    }
    if (deepest < 0)
        NotePush(proxy, push);
}

void CollisionWorld::NotePush(const ColliderProxy& proxy, Vector3 push) {
    // Pushes the same way do not add up: a body resting on two triangles of the ground rises once.
    auto found = std::ranges::find(pushes, proxy.body, &Push::body);
    if (found == pushes.end())
        found = pushes.insert(pushes.end(), {proxy.body});
    Push& total = *found;
    total.most = glm::max(total.most, push);
    total.least = glm::min(total.least, push);
}

bool CollisionWorld::IsTouching(btBroadphasePair& pair) {
    manifolds.resize(0);
    if (IsSimplePair(ProxyOf(pair.m_pProxy0), ProxyOf(pair.m_pProxy1)))
        return (pair.m_internalTmpValue & SimpleTouches) != 0;
    if (!pair.m_algorithm)
        return false;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int at = 0; at < manifolds.size(); ++at) {
        for (int index = 0; index < manifolds[at]->getNumContacts(); ++index) {
            if (manifolds[at]->getContactPoint(index).getDistance() <= 0)
                return true;
        }
    }
    return false;
}

void CollisionWorld::FindContacts() {
    begun.clear();
    going.clear();
    ended.clear();
    pushes.clear();
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int at = 0; at < pairs.size(); ++at) {
        btBroadphasePair& pair = pairs[at];
        if (!IsTouching(pair))
            continue;
        ColliderProxy* first = &ProxyOf(pair.m_pProxy0);
        ColliderProxy* second = &ProxyOf(pair.m_pProxy1);
        if (first->owner->Object().IsDoomed() || second->owner->Object().IsDoomed())
            continue;
        const bool isTrigger = first->owner->IsTrigger() || second->owner->IsTrigger();
        if (!isTrigger) {
            const float share = first->body && second->body ? 0.5f : 1.0f;
            if (const auto overlap = SimpleOverlap(*first, *second); overlap && overlap->depth > 0) {
                if (first->body)
                    NotePush(*first, overlap->normal * (overlap->depth * share));
                if (second->body)
                    NotePush(*second, overlap->normal * (-overlap->depth * share));
            }
            for (int index = 0; index < manifolds.size(); ++index) {
                for (const ColliderProxy* side : {first, second}) {
                    if (side->body)
                        NotePush(*side, *manifolds[index], share);
                }
            }
        }
        if (second->owner->BuildOrder() < first->owner->BuildOrder())
            std::swap(first, second);
        const ContactKey key{first->owner->BuildOrder(), second->owner->BuildOrder()};
        auto found = std::ranges::lower_bound(contacts, key, {}, &KeyedContact::first);
        const bool isNew = found == contacts.end() || found->first != key;
        if (isNew)
            found = contacts.insert(found, {key, {}});
        Contact& contact = found->second;
        if (isNew || contact.firstGeneration != first->generation || contact.secondGeneration != second->generation) {
            contact = {*first->owner, *second->owner, first->generation, second->generation, currentRound, isTrigger};
            begun.push_back(key);
        } else {
            contact.seenIn = currentRound;
            going.push_back(key);
        }
    }
    std::erase_if(contacts, [this](const KeyedContact& each) {
        if (each.second.seenIn == currentRound)
            return false;
        // A contact whose collider was hidden, disabled or destroyed since it began ends without a word.
        if (StillHolds(each.second))
            ended.push_back(each.second);
        return true;
    });
    std::ranges::sort(begun);
    std::ranges::sort(going);
}

void CollisionWorld::PushBodiesOut() {
    for (const auto& [body, most, least] : pushes) {
        const Vector3 shift = most + least;
        if (IsZero(shift) || !body->IsLive())
            continue;
        body->isBeingPlaced = true;
        body->Object().SetPosition(body->Object().Position() + shift);
        body->isBeingPlaced = false;
    }
}

bool CollisionWorld::StillHolds(const Contact& contact) {
    const Collider* first = contact.first.Get();
    const Collider* second = contact.second.Get();
    return first && second && first->IsLive() && second->IsLive() && first->proxy &&
           first->proxy->generation == contact.firstGeneration && first->proxy->index != ColliderProxy::Outside &&
           second->proxy && second->proxy->generation == contact.secondGeneration &&
           second->proxy->index != ColliderProxy::Outside && !first->Object().IsDoomed() &&
           !second->Object().IsDoomed();
}

const CollisionWorld::Contact* CollisionWorld::FindContact(const ContactKey& key) const {
    const auto found = std::ranges::lower_bound(contacts, key, {}, &KeyedContact::first);
    return found != contacts.end() && found->first == key ? &found->second : nullptr;
}

void CollisionWorld::Deliver(Contact contact, Phase phase) {
    if (!StillHolds(contact))
        return;
    Collider& first = *contact.first;
    Collider& second = *contact.second;
    RigidBody* firstBody = first.AttachedRigidBody();
    RigidBody* secondBody = second.AttachedRigidBody();
    const std::pair<SceneObject*, Collider*> recipients[] = {
        {&first.Object(), &second},
        {firstBody ? &firstBody->Object() : nullptr, &second},
        {&second.Object(), &first},
        {secondBody ? &secondBody->Object() : nullptr, &first},
    };
    const auto stillHolds = [&contact] { return StillHolds(contact); };
    for (std::size_t index = 0; index < std::size(recipients); ++index) {
        SceneObject* object = recipients[index].first;
        if (!object)
            continue;
        const bool heardAlready = std::any_of(recipients, recipients + index,
                                              [object](const auto& earlier) { return earlier.first == object; });
        if (heardAlready)
            continue;
        Notify(*object, *recipients[index].second, contact.isTrigger, phase == Phase::Begin, phase == Phase::End,
               stillHolds);
    }
}

void CollisionWorld::Step() {
    MoveBodies();
    Flush();
    broadphase.calculateOverlappingPairs(&dispatcher);
    dispatcher.dispatchAllCollisionPairs(broadphase.getOverlappingPairCache(), world.getDispatchInfo(), &dispatcher);
    FindContacts();
    ++currentRound;
    PushBodiesOut();
    Flush();
    for (const Contact& contact : ended)
        Deliver(contact, Phase::End);
    for (const ContactKey& key : begun) {
        if (const Contact* found = FindContact(key))
            Deliver(*found, Phase::Begin);
    }
    for (const ContactKey& key : going) {
        if (const Contact* found = FindContact(key))
            Deliver(*found, Phase::Stay);
    }
}

// The interface.

namespace Physics {

void LetLayersMeet(Layer layer, LayerMask others) {
    CollisionWorld::Get().LetLayersMeet(layer, others);
}

bool DoLayersMeet(Layer first, Layer second) {
    return CollisionWorld::Get().DoLayersMeet(first, second);
}

std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float length, LayerMask layers) {
    return SphereCast(origin, 0, direction, length, layers);
}

void RaycastFan(Vector3 origin, std::span<const Vector3> directions, float length, LayerMask layers,
                std::span<std::optional<RayHit>> hits) {
    CollisionWorld::Get().CastFan(origin, directions, length, layers, hits);
}

std::optional<RayHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float length, LayerMask layers) {
    static std::vector<RayHit> hits;
    CollisionWorld::Get().Cast(origin, radius, direction, length, layers, false, hits);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

void RaycastAll(Vector3 origin, Vector3 direction, float length, LayerMask layers, std::vector<RayHit>& hits) {
    CollisionWorld::Get().Cast(origin, 0, direction, length, layers, true, hits);
}

void SphereCastAll(Vector3 origin, float radius, Vector3 direction, float length, LayerMask layers,
                   std::vector<RayHit>& hits) {
    CollisionWorld::Get().Cast(origin, radius, direction, length, layers, true, hits);
}

void SyncTransforms() {
    CollisionWorld::Get().Flush();
}

void Step() {
    CollisionWorld::Get().Step();
}

} // namespace Physics

} // namespace Engine
