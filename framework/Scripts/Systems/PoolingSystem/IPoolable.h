// A component whose object can wait in a pool. It remembers the template it was copied from, which names its pool.
#pragma once

#include "engine/scene/Template.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::PoolingSystem {

class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual const Template& OriginalPrefab() const = 0;
    virtual void SetOriginalPrefab(Template original) = 0;
};

} // namespace Brantel::Scripts::Systems::PoolingSystem
