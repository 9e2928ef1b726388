#include "content/Locations/IslandLayout.h"

#include "engine/core/Random.h"

#include <cmath>

namespace Zorvek::Content {

namespace {

// Draws on an island of radius 20 are scaled by area to the island's size.
constexpr float SceneryRadius = 20;
// Obstacles stand no nearer the walls than this share of the way out, even where there is room.
constexpr float FarthestObstacle = 0.85f;
// Tries for each obstacle before the island makes do with fewer.
constexpr int TriesPerObstacle = 60;
// The band of the shallows where floes drift, as shares of the shoreline radius.
constexpr float NearestFloe = 1.08f;
constexpr float FarthestFloe = 1.26f;
// A floe's top rides this high above the sea at the top of its bob.
constexpr float FloeHeight = 0.25f;

Vector3 Toward(float degrees, float distance) {
    return AngleAxis(degrees, World::Up) * Vector3(0, 0, distance);
}

float Flat(Vector3 from, Vector3 to) {
    return glm::length(Vector2(to.x - from.x, to.z - from.z));
}

const PropKind& DrawKind(const std::vector<PropKind>& kinds, RandomSequence& random) {
    float total = 0;
    for (const PropKind& kind : kinds)
        total += kind.weight;
    float draw = random.Range(0.0f, total);
    for (const PropKind& kind : kinds) {
        if (draw < kind.weight)
            return kind;
        draw -= kind.weight;
    }
    return kinds.back();
}

// Uniform over the area inside `reach` of the shoreline in every direction.
Vector3 DrawSpot(const IslandRecipe& recipe, float reach, float ground, RandomSequence& random) {
    const float angle = random.Range(0.0f, 360.0f);
    const float share = std::sqrt(random.Range(0.0f, 1.0f)) * reach;
    Vector3 spot = Toward(angle, recipe.Shore(angle) * share);
    spot.y = ground;
    return spot;
}

// Points along the walls, close enough that the nearest of them is as near as the wall itself to a hair.
std::vector<Vector3> WallPoints(const IslandRecipe& recipe) {
    constexpr int Points = 720;
    std::vector<Vector3> points;
    for (int index = 0; index < Points; ++index) {
        const float degrees = 360.0f * static_cast<float>(index) / Points;
        points.push_back(Toward(degrees, recipe.WallRadius(degrees)));
    }
    return points;
}

// Whether a solid of that radius at the spot leaves a passage to the walls, to those placed and round every spawn
// point. The nearest wall need not lie straight out from the middle where the shoreline has bays and points.
bool HasRoom(const IslandRecipe& recipe, const std::vector<Vector3>& walls, const std::vector<PlacedProp>& placed,
             Vector3 spot, float radius) {
    const float degrees = std::atan2(spot.x, spot.z) * 180 / Pi;
    if (Flat({}, spot) > recipe.WallRadius(degrees))
        return false;
    for (const Vector3& wall : walls) {
        if (Flat(wall, spot) < radius + IslandLayout::Passage)
            return false;
    }
    for (const PlacedProp& other : placed) {
        if (Flat(other.position, spot) < radius + other.kind->radius * other.scale + IslandLayout::Passage)
            return false;
    }
    for (const Vector2 point : recipe.spawnPoints) {
        if (Flat({point.x, 0, point.y}, spot) < radius + IslandLayout::SpawnClearance)
            return false;
    }
    return true;
}

} // namespace

IslandLayout IslandLayout::For(const IslandRecipe& recipe) {
    const Climate& climate = recipe.climate;
    RandomSequence random(recipe.seed);
    IslandLayout layout;
    const std::vector<Vector3> walls = WallPoints(recipe);

    for (const IslandRecipe::Group& group : recipe.groups) {
        const PropKind& kind = climate.obstacles.at(group.kind);
        int placed = 0;
        for (int tries = group.count * TriesPerObstacle; tries > 0 && placed < group.count; --tries) {
            const float scale = random.Range(kind.scale.x, kind.scale.y);
            const float angle = random.Range(0.0f, 360.0f);
            const Vector3 spot = Vector3(group.at.x, climate.groundHeight, group.at.y) +
                                 Toward(angle, std::sqrt(random.Range(0.0f, 1.0f)) * group.reach);
            const float turn = random.Range(0.0f, 360.0f);
            if (HasRoom(recipe, walls, layout.obstacles, spot, kind.radius * scale)) {
                layout.obstacles.push_back({&kind, spot, turn, scale});
                ++placed;
            }
        }
    }

    for (int tries = recipe.obstacleCount * TriesPerObstacle;
         tries > 0 && static_cast<int>(layout.obstacles.size()) < recipe.obstacleCount; --tries) {
        const PropKind& kind = DrawKind(climate.obstacles, random);
        const float scale = random.Range(kind.scale.x, kind.scale.y);
        const Vector3 spot = DrawSpot(recipe, climate.edge * FarthestObstacle, climate.groundHeight, random);
        const float turn = random.Range(0.0f, 360.0f);
        if (HasRoom(recipe, walls, layout.obstacles, spot, kind.radius * scale))
            layout.obstacles.push_back({&kind, spot, turn, scale});
    }

    const float area = (recipe.radius / SceneryRadius) * (recipe.radius / SceneryRadius);
    for (const PropKind& kind : climate.scenery) {
        const int count = static_cast<int>(std::lround(static_cast<float>(kind.count) * area));
        for (int index = 0; index < count; ++index) {
            const Vector3 spot = DrawSpot(recipe, climate.edge * 0.97f, climate.groundHeight, random);
            const float turn = random.Range(0.0f, 360.0f);
            const float scale = random.Range(kind.scale.x, kind.scale.y);
            const bool isUnderAnObstacle = std::ranges::any_of(layout.obstacles, [&](const PlacedProp& obstacle) {
                return Flat(obstacle.position, spot) < obstacle.kind->radius * obstacle.scale + 0.3f;
            });
            if (!isUnderAnObstacle)
                layout.scenery.push_back({&kind, spot, turn, scale});
        }
    }

    static const PropKind floe{};
    for (int index = 0; index < climate.floeCount; ++index) {
        const float angle = random.Range(0.0f, 360.0f);
        Vector3 spot = Toward(angle, recipe.Shore(angle) * random.Range(NearestFloe, FarthestFloe));
        spot.y = FloeHeight;
        layout.floes.push_back({&floe, spot, random.Range(0.0f, 360.0f), random.Range(0.7f, 1.3f)});
    }
    return layout;
}

} // namespace Zorvek::Content
