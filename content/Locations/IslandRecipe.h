// What an island is made of, as its JSON recipe under "Locations/" and its climate under "Island Climates/" tell it.
// The shoreline, the groups of obstacles and the seed make each island its own; the climate gives the colours, the
// obstacles and the scenery.
//
//     {"climate": "Island Climates/Tropical", "seed": 1, "radius": 21, "stretch": [1.2, 30],
//      "waves": [[0.09, 3, 1], [0.05, 5, 2]], "bays": [[45, -0.2, 20], [200, 0.12, 15]],
//      "obstacles": 10, "groups": [{"model": "Models/Props/Palm", "at": [-8, 4], "reach": 5, "count": 4}],
//      "spawnPoints": [[0, 0], [9, 5]]}
//
// "stretch" draws the island longer by that factor along a direction (degrees from forward toward right) and
// narrower across it by the same factor, so its area stays; each bay is [direction, share, width in degrees], a
// dent of the shoreline by that share of its radius where the share is below zero and a point where it is above.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/models/MeshBuilder.h"
#include "engine/resources/Data.h"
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
    // Corners round the shoreline of the land as it is built: enough that the lip reads as a curve at the level
    // camera's distance.
    static constexpr int ShoreCorners = 160;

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
    // An ellipse's outline first: longer by `stretch` toward `stretchToward` degrees and narrower across.
    float stretch = 1;
    float stretchToward = 0;
    struct Bay {
        float degrees = 0;
        float share = 0;
        float width = 20;
    };
    std::vector<Bay> bays;
    int obstacleCount = 8;
    // Obstacles of one kind gathered round a spot, placed before the rest are scattered; they count toward
    // `obstacleCount`.
    struct Group {
        // Which of the climate's obstacles.
        std::size_t kind = 0;
        Vector2 at{};
        float reach = 4;
        int count = 3;
    };
    std::vector<Group> groups;
    // On the flat top, in world x and z; the first is the island's heart.
    std::vector<Vector2> spawnPoints;

    static IslandRecipe Load(const std::string& path);
    // The shoreline alone (radius, waves, stretch and bays) of a recipe's data, without its climate or props.
    static IslandRecipe Shoreline(const Data& data);

    // The shoreline's radius toward a direction, in degrees from forward toward right.
    float Shore(float degrees) const;
    // What the waves and bays make of the ellipse's radius there, as a share of it.
    float Swing(float degrees) const;
    // Where the walls stand: just inside the rim of the flat top.
    float WallRadius(float degrees) const;
    // The widest the land reaches from the origin, beach included.
    float LargestRadius() const;
    // The area inside the shoreline, as the land is built: ShoreCorners corners on it, joined by straight edges.
    float LandArea() const;
};

} // namespace Zorvek::Content
