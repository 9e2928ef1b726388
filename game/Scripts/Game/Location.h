// The component on every island: the places where a snake may be set down when a level starts.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::Game {

class Location : public Behaviour {
public:
    // Objects on the island's ground, one at least.
    std::vector<Ref<SceneObject>> spawnPoints;

    const std::vector<Ref<SceneObject>>& SpawnPoints() const { return spawnPoints; }
};

} // namespace Zorvek::Scripts::Game
