// What an island is made of, as its JSON recipe under "Locations/" and its climate under "Island Climates/" tell it.
// The shoreline and the seed make each island its own; the climate gives the colours, the obstacles and the scenery.
//
//     {"climate": "Island Climates/Tropical", "seed": 1, "radius": 21, "waves": [[0.09, 3, 1], [0.05, 5, 2]],
//      "obstacles": 10, "spawnPoints": [[0, 0], [9, 5]]}
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/models/MeshBuilder.h"
#include "game/Zorvek.h"

#include <string>
#include <vector>

namespace Zorvek::Content {

// Something an island can carry, drawn from its climate's list.
struct PropKind {
    std::string model;
    // A solid is kept off by an upright capsule of this radius and height, in units at scale 1; 0 for scenery that
    // snakes pass over.
    float radius = 0;
    float height = 0;
    // How often it is drawn against the others of its list.
    float weight = 1;
    // Scattered scenery: how many of it an island of radius 20 has.
    int count = 0;
    Vector2 scale{1, 1};
};

struct Climate {
    Color sea;
    // The turned outline of the island from the open sea in: shares of the shoreline radius, heights and colours.
    std::vector<MeshBuilder::ProfileStep> profile;
    // The share of the shoreline radius at which the flat top ends, and its height.
    float edge = 0.86f;
    float groundHeight = 0.6f;
    std::vector<PropKind> obstacles;
    std::vector<PropKind> scenery;
    // Drifting in the shallows and bobbing; none for a warm sea.
    int floeCount = 0;
    std::string floeModel;
    // The particle effect of its snowfall; empty where it does not snow.
    std::string snowfall;
};

struct IslandRecipe {
    Climate climate;
    std::uint64_t seed = 1;
    // The shoreline: `radius` * (1 + the sum of amplitude * sin(frequency * angle + phase)).
    float radius = 20;
    struct Wave {
        float amplitude = 0;
        float frequency = 1;
        float phase = 0;
    };
    std::vector<Wave> waves;
    int obstacleCount = 8;
    // On the flat top, in world x and z; the first is the island's heart.
    std::vector<Vector2> spawnPoints;

    static IslandRecipe Load(const std::string& path);

    // The shoreline's radius toward a direction, in degrees from forward toward right.
    float Shore(float degrees) const;
    // Where the walls stand: just inside the rim of the flat top.
    float WallRadius(float degrees) const;
    // The widest the land reaches from the origin, beach included.
    float LargestRadius() const;
};

} // namespace Zorvek::Content
