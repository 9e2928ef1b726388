// The waiting copies of one template, hidden under a holder object of their own.
#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Brantel.h"

#include <vector>

namespace Brantel::Scripts::Systems::PoolingSystem {

struct Pool {
    // Makes the holder, named `name`, under `poolsRoot`.
    Pool(SceneObject& poolsRoot, std::string name) : PoolParent(poolsRoot.AddChild(std::move(name))) {}

    // A stack: the last one given back is the first taken. Each is the poolable component of its copy.
    std::vector<Ref<Component>> Objects;
    Ref<SceneObject> PoolParent;
};

} // namespace Brantel::Scripts::Systems::PoolingSystem
