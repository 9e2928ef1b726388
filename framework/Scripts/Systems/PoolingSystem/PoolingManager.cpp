/*
 * Taking a copy pops the stack kept under the template's path, or instantiates one when nothing
 * usable waits; giving it back hides it, moves it under the pool's holder and pushes it. The two
 * meet in the template that the copy remembers, which tells a return where to go. Initialize has
 * to run first, because a new pool hangs its holder under the root made there.
 */
#include "framework/Scripts/Systems/PoolingSystem/PoolingManager.h"

#include "engine/scene/Scenes.h"
#include "framework/Scripts/Systems/PoolingSystem/PoolingSettings.h"
#include "framework/Scripts/Utilities/BrantelResourcesPaths.h"
#include "framework/Scripts/Utilities/SettingsAsset.h"

#include <algorithm>
#include <stdexcept>

namespace Brantel::Scripts::Systems::PoolingSystem {

namespace {

constexpr const char* PoolsRootName = "Pools";

IPoolable& PoolableOf(Component& clone) {
    return dynamic_cast<IPoolable&>(clone);
}

} // namespace

void PoolingManager::Initialize() {
    pools.clear();
    poolsParent = Scenes::PersistentRoot().AddChild(PoolsRootName);
    const auto settings = LoadSettingsAsset<PoolingSettings>(BrantelResourcesPaths::PoolingSystemSettings);
    for (const PoolSettings& pool : settings.PoolsSettings())
        AddPool(pool.Original(), pool.Amount());
}

// Adds to whatever already waits. An amount of 0 still makes the pool, only empty.
void PoolingManager::AddPool(const Template& original, int amount) {
    Pool& pool = PoolOf(original);
    for (int copy = 0; copy < amount; ++copy) {
        Component& clone = InstantiateClone(original, *pool.PoolParent);
        pool.Objects.emplace_back(clone);
    }
}

Pool* PoolingManager::FindPool(const Template& original) {
    const auto found = pools.find(original.Path());
    return found == pools.end() ? nullptr : &found->second;
}

Pool& PoolingManager::PoolOf(const Template& original) {
    if (Pool* pool = FindPool(original))
        return *pool;
    // The path is the key and the name only labels the holder, so two templates that share a name
    // keep separate pools. Map entries do not move, so the returned reference outlasts the adding
    // of other pools.
    return pools.try_emplace(original.Path(), *poolsParent, original.Name()).first->second;
}

Component& PoolingManager::InstantiateClone(const Template& original, SceneObject& parent) {
    SceneObject& copy = Instantiate(original, {.parent = parent, .hidden = true});
    auto* poolable = copy.Get<IPoolable>();
    if (!poolable) {
        // Destroyed before the throw, or a hidden copy that no pool knows would stay behind.
        copy.Destroy();
        throw std::invalid_argument("a copy of \"" + original.Path() + "\" has nothing that can be pooled");
    }
    poolable->SetOriginalPrefab(original);
    return dynamic_cast<Component&>(*poolable);
}

Component& PoolingManager::Take(const Template& original, SceneObject* parent) {
    if (Pool* pool = FindPool(original)) {
        while (!pool->Objects.empty()) {
            // Held by value, since pop_back destroys the element itself.
            const Ref<Component> top = pool->Objects.back();
            pool->Objects.pop_back();
            // A copy destroyed while it waited is passed over.
            if (!top || top->Object().IsDoomed())
                continue;
            if (parent)
                top->Object().SetParent(*parent);
            // Give finds the pool through this template, so the copy goes back under the path it
            // was just asked for by.
            PoolableOf(*top).SetOriginalPrefab(original);
            return *top;
        }
    }
    // With a parent no pool is made here; the first return makes it.
    return InstantiateClone(original, parent ? *parent : *PoolOf(original).PoolParent);
}

void PoolingManager::Give(Component& clone, IPoolable& poolable) {
    clone.Object().Hide();
    Pool& pool = PoolOf(poolable.OriginalPrefab());
    // A copy given back twice would otherwise wait twice and go out to two callers at once.
    if (std::ranges::find(pool.Objects, Ref<Component>(clone)) != pool.Objects.end())
        return;
    // The holder sits under the persistent root, so a waiting copy no longer depends on the parent
    // it was used under.
    clone.Object().SetParent(*pool.PoolParent);
    pool.Objects.emplace_back(clone);
}

int PoolingManager::GetPoolSize(const Template& original) {
    const Pool* pool = FindPool(original);
    return pool ? static_cast<int>(pool->Objects.size()) : 0;
}

// Works from the top and stops when the pool runs dry: an amount of 5 with 3 waiting removes 3. An
// entry whose object is already gone counts towards the amount too.
void PoolingManager::DestroyClones(Pool& pool, int amount) {
    for (int count = 0; count < amount && !pool.Objects.empty(); ++count) {
        if (const Ref<Component> top = pool.Objects.back())
            top->Object().Destroy();
        pool.Objects.pop_back();
    }
}

void PoolingManager::DestroyPool(const Template& original) {
    if (Pool* pool = FindPool(original))
        DestroyClones(*pool, static_cast<int>(pool->Objects.size()));
}

void PoolingManager::DestroyPool(const Template& original, int amount) {
    if (Pool* pool = FindPool(original))
        DestroyClones(*pool, amount);
}

void PoolingManager::RemovePool(const Template& original) {
    const auto found = pools.find(original.Path());
    if (found == pools.end())
        return;
    // Has to come before the erase, which ends the list of copies. Copies out with callers are
    // untouched, and returning one makes the pool anew.
    DestroyClones(found->second, static_cast<int>(found->second.Objects.size()));
    if (found->second.PoolParent)
        found->second.PoolParent->Destroy();
    pools.erase(found);
}

void PoolingManager::ThrowNotA(const Component& clone, const std::type_info& type) {
    throw std::invalid_argument("the pooled \"" + clone.Object().Name() + "\" is no " + type.name());
}

} // namespace Brantel::Scripts::Systems::PoolingSystem
