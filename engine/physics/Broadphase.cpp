#include "engine/physics/Broadphase.h"

#include <new>
#include <utility>

namespace Engine {

namespace {

// A tree's proxies are also kept on a list, which Bullet's removal of a proxy unlinks it from: the carried tree's
// on the list of the current stage, the other's on the list of the fixed stage, as Bullet keeps its two trees'.
void Link(btDbvtProxy* proxy, btDbvtProxy*& list) {
    proxy->links[0] = nullptr;
    proxy->links[1] = list;
    if (list)
        list->links[0] = proxy;
    list = proxy;
}

// Adds each pair of leaves whose boxes meet; the pair cache asks the world's filter whether they can meet at all.
class PairCollider final : public btDbvt::ICollide {
public:
    explicit PairCollider(btOverlappingPairCache& pairs) : pairs(pairs) {}

    void Process(const btDbvtNode* first, const btDbvtNode* second) override {
        if (first == second)
            return;
        auto* a = static_cast<btDbvtProxy*>(first->data);
        auto* b = static_cast<btDbvtProxy*>(second->data);
        if (a->m_uniqueId > b->m_uniqueId)
            std::swap(a, b);
        pairs.addOverlappingPair(a, b);
    }

private:
    btOverlappingPairCache& pairs;
};

} // namespace

SplitBroadphase::SplitBroadphase(std::function<bool(const btBroadphaseProxy&)> isCarried)
    : isCarried(std::move(isCarried)) {
    // Pairs are found once a step, in calculateOverlappingPairs, never as a collider enters or moves.
    m_deferedcollide = true;
}

btBroadphaseProxy* SplitBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int, void* userPtr,
                                                int collisionFilterGroup, int collisionFilterMask, btDispatcher*) {
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
        btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->m_uniqueId = ++m_gid;
    const bool carried = isCarried(*proxy);
    // Bullet's removal tells the trees apart by the stage: the fixed one means the second tree.
    proxy->stage = carried ? m_stageCurrent : STAGECOUNT;
    proxy->leaf = m_sets[carried ? Carried : Free].insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    Link(proxy, m_stageRoots[proxy->stage]);
    return proxy;
}

void SplitBroadphase::setAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher*) {
    auto* proxy = static_cast<btDbvtProxy*>(handle);
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    btDbvt& tree = m_sets[proxy->stage == STAGECOUNT ? Free : Carried];
    if (proxy->leaf->volume.Contain(box)) {
        // A move within the leaf's loose box, which it keeps.
    } else if (Intersect(proxy->leaf->volume, box)) {
        // A move out of it: the leaf grows a margin round the new box.
        tree.update(proxy->leaf, box, btVector3(0, 0, 0), gDbvtMargin);
    } else {
        // A jump.
        tree.update(proxy->leaf, box);
    }
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
}

void SplitBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    btBroadphasePairArray& pairs = m_paircache->getOverlappingPairArray();
    // From the back, as a removal moves the last pair into the place of the removed one.
    for (int at = pairs.size() - 1; at >= 0; --at) {
        const auto* first = static_cast<const btDbvtProxy*>(pairs[at].m_pProxy0);
        const auto* second = static_cast<const btDbvtProxy*>(pairs[at].m_pProxy1);
        if (!Intersect(first->leaf->volume, second->leaf->volume))
            m_paircache->removeOverlappingPair(pairs[at].m_pProxy0, pairs[at].m_pProxy1, dispatcher);
    }
    // Leaves that moved were put back from the top of their tree; a share of the others is too, as Bullet does for
    // its moving tree, so that the trees stay balanced.
    for (btDbvt& tree : m_sets)
        tree.optimizeIncremental(1 + (tree.m_leaves * m_dupdates) / 100);
    PairCollider collider(*m_paircache);
    m_sets[Carried].collideTTpersistentStack(m_sets[Carried].m_root, m_sets[Free].m_root, collider);
    m_sets[Carried].collideTTpersistentStack(m_sets[Carried].m_root, m_sets[Carried].m_root, collider);
    ++m_pid;
}

} // namespace Engine
