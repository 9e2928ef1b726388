#include "engine/physics/Broadphase.h"

#include "engine/core/ObjectMemory.h"
#include "engine/core/Prefetch.h"

#include <bit>
#include <new>
#include <utility>

namespace Engine {

namespace {

// What a walk of a tree has room for before its list of nodes to look at first grows: a rival's look round on the heavy
// level, walked level by level, keeps a few hundred.
constexpr std::size_t QueueRoom = 4096;

// How many levels above its old place a leaf that left its loose box is put back into its tree from, in the trees of
// the layers that no body carries.
constexpr int PutBackFromLevelsUp = 4;

// A tree's proxies are also kept on a list, as Bullet keeps its two trees': the carried tree's on the list of the
// current stage, the others' on the list of the fixed stage.
void Link(btDbvtProxy* proxy, btDbvtProxy*& list) {
    proxy->links[0] = nullptr;
    proxy->links[1] = list;
    if (list)
        list->links[0] = proxy;
    list = proxy;
}

void Unlink(btDbvtProxy* proxy, btDbvtProxy*& list) {
    if (proxy->links[0])
        proxy->links[0]->links[1] = proxy->links[1];
    else
        list = proxy->links[1];
    if (proxy->links[1])
        proxy->links[1]->links[0] = proxy->links[0];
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

// Pairs one carried leaf with each leaf that a walk hands it.
class PairsWithLeaf final : public btDbvt::ICollide {
public:
    PairsWithLeaf(btDbvt::ICollide& pairs, const btDbvtNode* carried) : pairs(pairs), carried(carried) {}
    void Process(const btDbvtNode* leaf) override { pairs.Process(carried, leaf); }

private:
    btDbvt::ICollide& pairs;
    const btDbvtNode* carried;
};

// Hands each leaf to Bullet's callback of a cast or a box query, as its own broadphase does.
class Leaves final : public btDbvt::ICollide {
public:
    explicit Leaves(btBroadphaseAabbCallback& callback) : callback(callback) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }

private:
    btBroadphaseAabbCallback& callback;
};

} // namespace

SplitBroadphase::SplitBroadphase(std::function<bool(const btBroadphaseProxy&)> isCarried,
                                 const std::array<std::uint32_t, 32>& meets)
    : isCarried(std::move(isCarried)), meets(meets) {
    // Pairs are found once a step, in calculateOverlappingPairs, never as a collider enters or moves.
    m_deferedcollide = true;
    queryNodes.reserve(QueueRoom);
    // A bone that leaves its loose box has gone only a little way along its trail: it is put back into its tree from
    // a few levels above its old place rather than from the top, which went down through nodes far from it.
    for (btDbvt& tree : layerTrees)
        tree.m_lkhd = PutBackFromLevelsUp;
}

btDbvt& SplitBroadphase::TreeOf(const btDbvtProxy& proxy) {
    if (proxy.stage != STAGECOUNT)
        return m_sets[Carried];
    const auto group = static_cast<std::uint32_t>(proxy.m_collisionFilterGroup);
    return std::has_single_bit(group) ? layerTrees[static_cast<std::size_t>(std::countr_zero(group))] : m_sets[Mixed];
}

template <class Visit>
void SplitBroadphase::EachTreeOf(std::uint32_t groups, Visit&& visit) {
    visit(m_sets[Carried]);
    visit(m_sets[Mixed]);
    for (std::uint32_t left = groups; left != 0; left &= left - 1)
        visit(layerTrees[static_cast<std::size_t>(std::countr_zero(left))]);
}

btBroadphaseProxy* SplitBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int, void* userPtr,
                                                int collisionFilterGroup, int collisionFilterMask, btDispatcher*) {
    // Beside the colliders' records, in the memory that the scene's objects come from: a bone's move reaches both.
    auto* proxy = new (ObjectMemory::Take(sizeof(LooseProxy)))
        LooseProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->m_uniqueId = ++m_gid;
    // The fixed stage marks a proxy that no body carries.
    proxy->stage = isCarried(*proxy) ? m_stageCurrent : STAGECOUNT;
    proxy->loose = btDbvtVolume::FromMM(aabbMin, aabbMax);
    proxy->leaf = TreeOf(*proxy).insert(proxy->loose, proxy);
    Link(proxy, m_stageRoots[proxy->stage]);
    return proxy;
}

void SplitBroadphase::destroyProxy(btBroadphaseProxy* handle, btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(handle);
    TreeOf(*proxy).remove(proxy->leaf);
    Unlink(proxy, m_stageRoots[proxy->stage]);
    m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    ObjectMemory::Give(proxy, sizeof(LooseProxy));
    m_needcleanup = true;
}

void SplitBroadphase::setAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher*) {
    MoveAabb(handle, aabbMin, aabbMax, 0);
}

void SplitBroadphase::MoveAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax,
                               btScalar ahead) {
    auto* proxy = static_cast<LooseProxy*>(handle);
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    if (proxy->loose.Contain(box)) {
        // A move within the leaf's loose box, which it keeps.
    } else if (Intersect(proxy->loose, box)) {
        // A move out of it: the leaf grows a margin round the new box, and reaches on the way it went.
        const btVector3 along = (aabbMin - proxy->m_aabbMin) * ahead;
        TreeOf(*proxy).update(proxy->leaf, box, along, gDbvtMargin);
        proxy->loose = proxy->leaf->volume;
    } else {
        // A jump.
        TreeOf(*proxy).update(proxy->leaf, box);
        proxy->loose = box;
    }
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
}

void SplitBroadphase::Prefetch(const btBroadphaseProxy* proxy) {
    Engine::Prefetch(proxy, sizeof(LooseProxy));
}

void SplitBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    btBroadphasePairArray& pairs = m_paircache->getOverlappingPairArray();
    // From the back, as a removal moves the last pair into the place of the removed one.
    for (int at = pairs.size() - 1; at >= 0; --at) {
        const auto* first = static_cast<const LooseProxy*>(pairs[at].m_pProxy0);
        const auto* second = static_cast<const LooseProxy*>(pairs[at].m_pProxy1);
        if (!Intersect(first->loose, second->loose))
            m_paircache->removeOverlappingPair(pairs[at].m_pProxy0, pairs[at].m_pProxy1, dispatcher);
    }
    PairCollider collider(*m_paircache);
    btDbvt& carried = m_sets[Carried];
    // Leaves that moved were put back from the top of their tree; a share of the others is too, as Bullet does for
    // its moving tree, so that the trees stay balanced.
    EachTreeOf(Everything, [&](btDbvt& tree) {
        if (tree.m_root)
            tree.optimizeIncremental(1 + (tree.m_leaves * m_dupdates) / 100);
    });
    if (!carried.m_root) {
        ++m_pid;
        return;
    }
    // The carried leaves are few and lie about the snakes' heads, but the nodes above them span the island: walked
    // against a tree of bones or fruit together, they would go down to every leaf near any head for each carried
    // leaf, though only the heads' triggers meet bones and only the mouths fruit. So each carried leaf walks only the
    // trees of the layers it meets, and the filter still has the last word on each pair.
    if (m_sets[Mixed].m_root)
        carried.collideTTpersistentStack(carried.m_root, m_sets[Mixed].m_root, collider);
    for (const btDbvtProxy* proxy = m_stageRoots[m_stageCurrent]; proxy; proxy = proxy->links[1]) {
        const auto group = static_cast<std::uint32_t>(proxy->m_collisionFilterGroup);
        const std::uint32_t reached =
            std::has_single_bit(group) ? meets[static_cast<std::size_t>(std::countr_zero(group))] : Everything;
        for (std::uint32_t left = reached; left != 0; left &= left - 1) {
            const btDbvt& tree = layerTrees[static_cast<std::size_t>(std::countr_zero(left))];
            PairsWithLeaf pairs(collider, proxy->leaf);
            Walk(tree, proxy->leaf->volume, pairs, WalkOrder::DepthFirst);
        }
    }
    carried.collideTTpersistentStack(carried.m_root, carried.m_root, collider);
    ++m_pid;
}

void SplitBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
    Leaves leaves(callback);
    EachTreeOf(queried, [&](const btDbvt& tree) {
        tree.rayTestInternal(tree.m_root, rayFrom, rayTo, callback.m_rayDirectionInverse, callback.m_signs,
                             callback.m_lambda_max, aabbMin, aabbMax, queryStack, leaves);
    });
}

void SplitBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    Leaves leaves(callback);
    Query(aabbMin, aabbMax, queried, leaves);
}

void SplitBroadphase::Query(const btVector3& aabbMin, const btVector3& aabbMax, std::uint32_t groups,
                            btDbvt::ICollide& collide) {
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    EachTreeOf(groups, [&](const btDbvt& tree) { Walk(tree, bounds, collide, WalkOrder::DepthFirst); });
}

void SplitBroadphase::QueryByLevels(const btVector3& aabbMin, const btVector3& aabbMax, std::uint32_t groups,
                                    btDbvt::ICollide& collide) {
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    EachTreeOf(groups, [&](const btDbvt& tree) { Walk(tree, bounds, collide, WalkOrder::ByLevels); });
}

void SplitBroadphase::Walk(const btDbvt& tree, const btDbvtVolume& bounds, btDbvt::ICollide& collide, WalkOrder order) {
    // Bullet's walk of a tree in a box, depth first in the same order, or level by level, that also asks `collide`
    // before going below a node, and asks for a node's children as it meets them: the nodes lie all over memory.
    // Depth first, the walk waits for the second child, asked for just before it is looked at; level by level, the
    // nodes asked for wait behind the rest of their level and arrive meanwhile.
    if (!tree.m_root)
        return;
    queryNodes.clear();
    queryNodes.push_back(tree.m_root);
    std::size_t front = 0;
    while (front < queryNodes.size()) {
        const btDbvtNode* node = nullptr;
        if (order == WalkOrder::ByLevels) {
            node = queryNodes[front++];
        } else {
            node = queryNodes.back();
            queryNodes.pop_back();
        }
        if (!Intersect(node->volume, bounds))
            continue;
        if (node->isleaf()) {
            collide.Process(node);
        } else if (collide.Descent(node)) {
            Engine::Prefetch(node->childs[0], sizeof(btDbvtNode));
            Engine::Prefetch(node->childs[1], sizeof(btDbvtNode));
            queryNodes.push_back(node->childs[0]);
            queryNodes.push_back(node->childs[1]);
        }
    }
}

void SplitBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    btDbvtVolume bounds = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
    bool any = false;
    const auto add = [&](const btDbvt& tree) {
        if (!tree.m_root)
            return;
        if (any)
            Merge(bounds, tree.m_root->volume, bounds);
        else
            bounds = tree.m_root->volume;
        any = true;
    };
    add(m_sets[Carried]);
    add(m_sets[Mixed]);
    for (const btDbvt& tree : layerTrees)
        add(tree);
    aabbMin = bounds.Mins();
    aabbMax = bounds.Maxs();
}

} // namespace Engine
