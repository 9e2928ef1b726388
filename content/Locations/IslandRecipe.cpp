/*
 * Reads an island's recipe and its climate from JSON and measures the outline they describe. Load
 * has Shoreline read and check the outline, then fills in the climate, the groups and the spawn
 * points; a value out of bounds is reported through Fail on the data. The measurements store
 * nothing: Swing scales the ellipse in Shore, and the walls, the widest reach and the area are all
 * worked out from Shore, so they follow one outline.
 */
#include "content/Locations/IslandRecipe.h"

#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>

namespace Zorvek::Content {

namespace {

// The walls stand this share of the shore inside the rim, so that a snake's head never hangs over the lip.
constexpr float WallInset = 0.025f;
// Bays and waves together may take the shoreline this far in or out, as shares of its radius, and it stays one
// island with room on its points.
constexpr float DeepestDent = 0.5f;
constexpr float FarthestPoint = 1.5f;
constexpr float FullTurn = 360;

// How far apart two directions are, in degrees, the short way round.
float Apart(float degrees, float other) {
    // Taking the smaller of the two arcs lets a bay reach across direction 0: 350 and 10 differ by
    // 340, which gives 20.
    const float difference = std::fmod(std::abs(degrees - other), FullTurn);
    return std::min(difference, FullTurn - difference);
}

PropKind ReadProp(const Data& item) {
    PropKind kind;
    kind.model = item.Get<std::string>("model");
    kind.radius = item.Get<float>("radius", 0);
    kind.height = item.Get<float>("height", 0);
    kind.weight = item.Get<float>("weight", 1);
    kind.count = item.Get<int>("count", 0);
    kind.scale = item.Get<Vector2>("scale", {1, 1});
    // Equal ends pass, so a kind that lists no scale keeps {1, 1}.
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
        // Checked before the three reads below, which count on Fail not returning.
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

// Fills a recipe that starts from the struct's defaults, so data with no waves, stretch or bays
// gives a plain circle.
IslandRecipe IslandRecipe::Shoreline(const Data& data) {
    IslandRecipe recipe;
    recipe.radius = data.Get<float>("radius");
    if (data.Has("waves")) {
        for (const Data& wave : data["waves"].Items()) {
            const auto values = wave.As<std::vector<float>>();
            if (values.size() != 3)
                wave.Fail("a wave of the shoreline is [amplitude, frequency, phase]");
            recipe.waves.push_back({values[0], values[1], values[2]});
        }
    }
    if (data.Has("stretch")) {
        const auto stretch = data.Get<std::vector<float>>("stretch");
        // Below one, the ellipse would be longest across `stretchToward` instead of along it.
        if (stretch.size() != 2 || stretch[0] < 1)
            data["stretch"].Fail("a stretch is [factor of one or more, direction in degrees]");
        recipe.stretch = stretch[0];
        recipe.stretchToward = stretch[1];
    }
    if (data.Has("bays")) {
        for (const Data& bay : data["bays"].Items()) {
            const auto values = bay.As<std::vector<float>>();
            // Swing divides by the width, so zero must not get through.
            if (values.size() != 3 || values[2] <= 0)
                bay.Fail("a bay is [direction, share, width in degrees above zero]");
            recipe.bays.push_back({values[0], values[1], values[2]});
        }
    }
    // Tested on the finished sum, since waves and bays that are mild one by one can add up.
    // Amplitudes of 0.09 and 0.05 with one bay of -0.2 go no lower than 1 - 0.34 = 0.66 and pass.
    // The stretch has no part in this share.
    for (int degree = 0; degree < 360; ++degree) {
        const float share = recipe.Swing(static_cast<float>(degree));
        if (share < DeepestDent || share > FarthestPoint)
            data["waves"].Fail("with the bays, the shoreline swings too far to stay one island");
    }
    return recipe;
}

IslandRecipe IslandRecipe::Load(const std::string& path) {
    const Data data = Resources::Load(path);
    IslandRecipe recipe = Shoreline(data);
    recipe.climate = ReadClimate(data.Get<std::string>("climate"));
    // A negative seed wraps to a large unsigned one, the same at every load.
    recipe.seed = static_cast<std::uint64_t>(data.Get<int>("seed"));
    recipe.obstacleCount = data.Get<int>("obstacles");
    if (data.Has("groups")) {
        for (const Data& group : data["groups"].Items()) {
            const std::string model = group.Get<std::string>("model");
            // The climate has to be read before this search. The group keeps an index, which stays
            // right when the recipe is copied, as a pointer into the list would not. Of two kinds
            // with the same model, the first is taken.
            const auto kind = std::ranges::find(recipe.climate.obstacles, model, &PropKind::model);
            if (kind == recipe.climate.obstacles.end())
                group["model"].Fail("is none of the climate's obstacles");
            recipe.groups.push_back({static_cast<std::size_t>(kind - recipe.climate.obstacles.begin()),
                                     group.Get<Vector2>("at"), group.Get<float>("reach"), group.Get<int>("count")});
        }
    }
    recipe.spawnPoints = data.Get<std::vector<Vector2>>("spawnPoints");
    if (recipe.spawnPoints.empty())
        data["spawnPoints"].Fail("an island needs a spawn point");
    return recipe;
}

// Waves need whole frequencies to meet themselves after a full turn; others can leave a jump in
// the shoreline at direction 0.
float IslandRecipe::Swing(float degrees) const {
    const float angle = degrees * Pi / 180;
    float share = 1;
    for (const Wave& wave : waves)
        share += wave.amplitude * std::sin(wave.frequency * angle + wave.phase);
    // A bay fades like a bell and has no hard end: with a share of -0.2 and a width of 20, it
    // takes 0.2 at its middle and about 0.07 at 20 degrees off.
    for (const Bay& bay : bays) {
        const float off = Apart(degrees, bay.degrees) / bay.width;
        share += bay.share * std::exp(-off * off);
    }
    return share;
}

float IslandRecipe::Shore(float degrees) const {
    // An ellipse of the same area as the circle of `radius`, its long axis toward `stretchToward`.
    const float across = (degrees - stretchToward) * Pi / 180;
    // The half axes are `radius` * `stretch` and `radius` / `stretch`: 21 with a stretch of 1.2
    // reaches 25.2 along and 17.5 across, before Swing.
    const float along = std::cos(across) / stretch;
    const float aside = std::sin(across) * stretch;
    return radius / std::sqrt(along * along + aside * aside) * Swing(degrees);
}

// Both shares are of the shoreline, not of the flat top: with an edge of 0.86 and a shore at 20,
// the rim is at 17.2 and the wall at 16.7.
float IslandRecipe::WallRadius(float degrees) const {
    return Shore(degrees) * (climate.edge - WallInset);
}

// Samples whole degrees, the same directions at which Shoreline checks the swing.
float IslandRecipe::LargestRadius() const {
    float largest = 0;
    for (int degree = 0; degree < 360; ++degree)
        largest = std::max(largest, Shore(static_cast<float>(degree)));
    return largest;
}

// Adds up triangles of r1 * r2 * sin(corner) / 2, with 2.25 degrees to a corner. A circle of
// radius 20 gives about 1256.3, a little under the true circle's 1256.6.
float IslandRecipe::LandArea() const {
    // Each edge and the origin make a triangle, which holds for any outline the origin sees whole, as every
    // island's does.
    const float corner = FullTurn / ShoreCorners;
    // The remainder brings the last edge back to corner 0, so the outline closes on the very same
    // radius.
    const auto radiusAt = [this, corner](int index) {
        return static_cast<double>(Shore(corner * static_cast<float>(index % ShoreCorners)));
    };
    double twice = 0;
    for (int index = 0; index < ShoreCorners; ++index)
        twice += radiusAt(index) * radiusAt(index + 1);
    return static_cast<float>(twice * std::sin(corner * Pi / 180) / 2);
}

} // namespace Zorvek::Content
