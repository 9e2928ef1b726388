// The broadphase of the collision world: Bullet's bounding-volume trees, split by what can meet rather than by what
// moves. Two colliders meet only when a rigid body carries one of them, so the carried colliders, which are few, live
// in one tree, and every other collider in a tree of its layer. Each step pairs the carried tree with itself, and each
// carried collider with the trees of the layers it meets; boxes outside it, such as a snake's bones and the fruit they
// pass over, are never paired with each other, however many of them move. Casts and box queries look through the
// carried tree and the trees of the layers they look for only, so that a rival's look round passes over the fruit in
// reach without visiting one of them. Only the physics' own sources include this header.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class SplitBroadphase final : public btDbvtBroadphase {
public:
    static constexpr std::uint32_t Everything = ~0u;

    // `isCarried` tells of a new proxy's client object whether a rigid body carries it; `meets` gives, for each
    // layer, the groups' bits of the layers it meets, and may change while the broadphase lives.
    SplitBroadphase(std::function<bool(const btBroadphaseProxy&)> isCarried,
                    const std::array<std::uint32_t, 32>& meets);

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    // As setAabb, but a leaf that has to grow reaches `ahead` times the move further the way the box went, so that a
    // box that keeps going the same way leaves its loose box less often.
    void MoveAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax, btScalar ahead);
    // Asks for what a move of the proxy reads to be brought near, without waiting for it.
    static void Prefetch(const btBroadphaseProxy* proxy);
    // Ends the pairs whose boxes no longer touch and adds those that began to: carried against carried, and each
    // carried leaf against the trees of the layers it meets.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    // Through the layers of `LimitQueries`.
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;

    // The layers, as a group's bits, that Bullet's casts and box queries look for until they are limited again; a
    // proxy's group is the bit of its layer.
    void LimitQueries(std::uint32_t groups) { queried = groups; }
    // Each leaf of the trees of `groups` and of the carried tree whose box meets the one given, below the nodes that
    // `collide` descends into.
    void Query(const btVector3& aabbMin, const btVector3& aabbMax, std::uint32_t groups, btDbvt::ICollide& collide);
    // The same leaves as Query, but a level of each tree at a time, so that the nodes of a level are asked for
    // together and arrive while those before them are looked at: in another order, for a query that does not depend
    // on it.
    void QueryByLevels(const btVector3& aabbMin, const btVector3& aabbMax, std::uint32_t groups,
                       btDbvt::ICollide& collide);

private:
    // A proxy with a copy of its leaf's loose box, so that a move within it reaches for nothing but the proxy.
    struct LooseProxy final : btDbvtProxy {
        LooseProxy(const btVector3& aabbMin, const btVector3& aabbMax, void* userPtr, int group, int mask)
            : btDbvtProxy(aabbMin, aabbMax, userPtr, group, mask) {}
        btDbvtVolume loose;
    };

    static constexpr int Carried = 0;
    // Proxies whose group is not the bit of one layer.
    static constexpr int Mixed = 1;
    btDbvt& TreeOf(const btDbvtProxy& proxy);
    // Calls `visit` with each tree that a query of `groups` looks through, the carried one first.
    template <class Visit>
    void EachTreeOf(std::uint32_t groups, Visit&& visit);

    enum class WalkOrder { DepthFirst, ByLevels };
    // Hands `collide` each leaf of the tree whose box meets `bounds`, below the nodes it descends into: depth first
    // in Bullet's order, or a level at a time.
    void Walk(const btDbvt& tree, const btDbvtVolume& bounds, btDbvt::ICollide& collide, WalkOrder order);

    std::function<bool(const btBroadphaseProxy&)> isCarried;
    const std::array<std::uint32_t, 32>& meets;
    std::array<btDbvt, 32> layerTrees;
    std::uint32_t queried = Everything;
    btNodeStack queryStack;
    // The nodes a walk has yet to look at: at the back of the list depth first, from the front on level by level.
    std::vector<const btDbvtNode*> queryNodes;
};

} // namespace Engine
