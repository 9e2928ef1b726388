// Where an island's obstacles, scenery and floes go: drawn from the island's own seed, so an island looks the same at
// every visit and a new one needs only a new seed. Obstacles keep a passage for a snake to every wall, every other
// obstacle and every spawn point, so none of them closes off a pocket.
#pragma once

#include "content/Locations/IslandRecipe.h"

namespace Zorvek::Content {

struct PlacedProp {
    const PropKind* kind = nullptr;
    // On the ground, or at the water for a floe.
    Vector3 position{};
    float turn = 0; // degrees about up
    float scale = 1;
};

struct IslandLayout {
    // Room a snake needs between two solids, in world units: about two snake widths.
    static constexpr float Passage = 2.5f;
    // Room kept round a spawn point, beyond an obstacle's own radius.
    static constexpr float SpawnClearance = 3.0f;

    std::vector<PlacedProp> obstacles;
    std::vector<PlacedProp> scenery;
    std::vector<PlacedProp> floes;

    static IslandLayout For(const IslandRecipe& recipe);
};

} // namespace Zorvek::Content
