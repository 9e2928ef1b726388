// Keeps hidden copies of templates to be taken and given back instead of made and destroyed. Pools are keyed by
// template and live under one root, "Pools", that outlives every scene. A copy is either in its pool, hidden, or out
// with a caller; every copy comes out hidden, and the caller shows it.
#pragma once

#include "engine/scene/Template.h"
#include "framework/Brantel.h"
#include "framework/Scripts/Systems/PoolingSystem/IPoolable.h"
#include "framework/Scripts/Systems/PoolingSystem/Pool.h"

#include <map>
#include <string>

namespace Brantel::Scripts::Systems::PoolingSystem {

template <class T>
concept Poolable = std::derived_from<T, Component> && std::derived_from<T, IPoolable>;

class PoolingManager {
public:
    // Makes the root and fills the pools that the settings list.
    static void Initialize();

    // Adds `amount` copies to the template's pool, making the pool when there is none. Throws when a copy has no
    // poolable component.
    static void AddPool(const Template& original, int amount);

    // From the pool when it has a copy; otherwise a new copy, under the pool's holder.
    template <Poolable T>
    static T& GetObject(const Template& original) {
        return As<T>(Take(original, nullptr));
    }
    // From the pool when it has a copy, moved under `parent`; otherwise a new copy made there, and no pool.
    template <Poolable T>
    static T& GetObject(const Template& original, SceneObject& parent) {
        return As<T>(Take(original, &parent));
    }
    template <Poolable T>
    static T& GetObject(const Template& original, Vector3 position, Quaternion rotation) {
        return Placed(GetObject<T>(original), position, rotation);
    }
    template <Poolable T>
    static T& GetObject(const Template& original, SceneObject& parent, Vector3 position, Quaternion rotation) {
        return Placed(GetObject<T>(original, parent), position, rotation);
    }

    // Hides the copy and puts it in the pool of its template, which is made when missing. A copy already in its pool
    // stays there once.
    template <Poolable T>
    static void ReturnObject(T& clone) {
        Give(clone, clone);
    }

    // Copies waiting in the pool; 0 without a pool.
    static int GetPoolSize(const Template& original);
    // Destroys every copy in the pool, or the top `amount` of them; the pool stays.
    static void DestroyPool(const Template& original);
    static void DestroyPool(const Template& original, int amount);
    // Destroys the copies and the holder, and forgets the pool.
    static void RemovePool(const Template& original);

private:
    static Pool& PoolOf(const Template& original);
    static Pool* FindPool(const Template& original);
    // The poolable component of a new hidden copy under `parent`.
    static Component& InstantiateClone(const Template& original, SceneObject& parent);
    static Component& Take(const Template& original, SceneObject* parent);
    static void Give(Component& clone, IPoolable& poolable);
    static void DestroyClones(Pool& pool, int amount);

    template <Poolable T>
    static T& As(Component& clone) {
        auto* typed = dynamic_cast<T*>(&clone);
        if (!typed)
            ThrowNotA(clone, typeid(T));
        return *typed;
    }
    template <Poolable T>
    static T& Placed(T& clone, Vector3 position, Quaternion rotation) {
        clone.Object().SetPosition(position).SetRotation(rotation);
        return clone;
    }
    [[noreturn]] static void ThrowNotA(const Component& clone, const std::type_info& type);

    // By template path.
    static inline std::map<std::string, Pool, std::less<>> pools;
    static inline Ref<SceneObject> poolsParent;
};

} // namespace Brantel::Scripts::Systems::PoolingSystem
