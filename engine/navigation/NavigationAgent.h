// Something that walks to a destination on its own. The engine has no walkable surface yet, so every point of the
// world is one the agent may be sent to.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class NavigationAgent : public Component {
public:
    // Whether the point could be taken as the destination.
    bool SetDestination(Vector3 point) {
        destination = point;
        return true;
    }
    const std::optional<Vector3>& Destination() const { return destination; }
    void ResetPath() { destination.reset(); }

private:
    std::optional<Vector3> destination;
};

} // namespace Engine
