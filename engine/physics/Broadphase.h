// The broadphase of the collision world: Bullet's pair of bounding-volume trees, split by what can meet rather than
// by what moves. Two colliders meet only when a rigid body carries one of them, so the carried colliders, which are
// few, live in one tree and every other collider in the other. Each step pairs the carried tree with itself and with
// the other tree; boxes of the other tree, such as a snake's bones and the fruit they pass over, are never paired
// with each other, however many of them move. Casts look through both trees, as Bullet's own do. Only the physics'
// own sources include this header.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <functional>

namespace Engine {

class SplitBroadphase final : public btDbvtBroadphase {
public:
    // `isCarried` tells of a new proxy's client object whether a rigid body carries it.
    explicit SplitBroadphase(std::function<bool(const btBroadphaseProxy&)> isCarried);

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    // Ends the pairs whose boxes no longer touch and adds those that began to, carried against everything.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

private:
    static constexpr int Carried = 0;
    static constexpr int Free = 1;

    std::function<bool(const btBroadphaseProxy&)> isCarried;
};

} // namespace Engine
