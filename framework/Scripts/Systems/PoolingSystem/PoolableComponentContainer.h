// Lets a template be pooled whose main component knows nothing of pools: this stands beside it and is pooled instead.
#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Scripts/Systems/PoolingSystem/IPoolable.h"

namespace Brantel::Scripts::Systems::PoolingSystem {

class PoolableComponentContainer : public Behaviour, public IPoolable {
public:
    explicit PoolableComponentContainer(Ref<Component> component = {}) : component(component) {}

    const Template& OriginalPrefab() const override { return originalPrefab; }
    void SetOriginalPrefab(Template original) override { originalPrefab = std::move(original); }

    // The wrapped component as a T, or null when it is none or gone.
    template <class T>
    T* GetStoredComponent() const {
        return dynamic_cast<T*>(component.Get());
    }

    Ref<Component> component;

private:
    Template originalPrefab;
};

} // namespace Brantel::Scripts::Systems::PoolingSystem
