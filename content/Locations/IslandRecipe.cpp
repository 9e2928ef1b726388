#include "content/Locations/IslandRecipe.h"

#include "engine/resources/Resources.h"

#include <cmath>

namespace Zorvek::Content {

namespace {

// The walls stand this share of the shore inside the rim, so that a snake's head never hangs over the lip.
constexpr float WallInset = 0.025f;

PropKind ReadProp(const Data& item) {
    PropKind kind;
    kind.model = item.Get<std::string>("model");
    kind.radius = item.Get<float>("radius", 0);
    kind.height = item.Get<float>("height", 0);
    kind.weight = item.Get<float>("weight", 1);
    kind.count = item.Get<int>("count", 0);
    kind.scale = item.Get<Vector2>("scale", {1, 1});
    if (kind.scale.x <= 0 || kind.scale.y < kind.scale.x)
        item["scale"].Fail("is not a range of sizes above zero");
    return kind;
}

Climate ReadClimate(const std::string& path) {
    const Data data = Resources::Load(path);
    Climate climate;
    climate.sea = data.Get<Color>("sea");
    for (const Data& step : data["profile"].Items()) {
        const std::vector<Data> values = step.Items();
        if (values.size() != 3)
            step.Fail("a step of the outline is [share, height, colour]");
        climate.profile.push_back({values[0].As<float>(), values[1].As<float>(), values[2].As<Color>()});
    }
    if (climate.profile.size() < 2)
        data["profile"].Fail("an outline needs two steps or more");
    climate.edge = data.Get<float>("edge");
    climate.groundHeight = data.Get<float>("groundHeight");
    for (const Data& item : data["obstacles"].Items())
        climate.obstacles.push_back(ReadProp(item));
    for (const Data& item : data["scenery"].Items())
        climate.scenery.push_back(ReadProp(item));
    climate.floeCount = data.Get<int>("floeCount", 0);
    climate.floeModel = data.Get<std::string>("floeModel", "");
    climate.snowfall = data.Get<std::string>("snowfall", "");
    if (climate.obstacles.empty())
        data["obstacles"].Fail("a climate needs an obstacle to draw from");
    return climate;
}

} // namespace

IslandRecipe IslandRecipe::Load(const std::string& path) {
    const Data data = Resources::Load(path);
    IslandRecipe recipe;
    recipe.climate = ReadClimate(data.Get<std::string>("climate"));
    recipe.seed = static_cast<std::uint64_t>(data.Get<int>("seed"));
    recipe.radius = data.Get<float>("radius");
    for (const Data& wave : data["waves"].Items()) {
        const auto values = wave.As<std::vector<float>>();
        if (values.size() != 3)
            wave.Fail("a wave of the shoreline is [amplitude, frequency, phase]");
        recipe.waves.push_back({values[0], values[1], values[2]});
    }
    recipe.obstacleCount = data.Get<int>("obstacles");
    recipe.spawnPoints = data.Get<std::vector<Vector2>>("spawnPoints");
    if (recipe.spawnPoints.empty())
        data["spawnPoints"].Fail("an island needs a spawn point");
    float swing = 0;
    for (const Wave& wave : recipe.waves)
        swing += std::abs(wave.amplitude);
    if (swing >= 0.5f)
        data["waves"].Fail("the shoreline swings too far to stay one island");
    return recipe;
}

float IslandRecipe::Shore(float degrees) const {
    const float angle = degrees * Pi / 180;
    float share = 1;
    for (const Wave& wave : waves)
        share += wave.amplitude * std::sin(wave.frequency * angle + wave.phase);
    return radius * share;
}

float IslandRecipe::WallRadius(float degrees) const {
    return Shore(degrees) * (climate.edge - WallInset);
}

float IslandRecipe::LargestRadius() const {
    float largest = 0;
    for (int degree = 0; degree < 360; ++degree)
        largest = std::max(largest, Shore(static_cast<float>(degree)));
    return largest;
}

} // namespace Zorvek::Content
