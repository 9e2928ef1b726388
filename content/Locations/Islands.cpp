#include "content/Locations/Islands.h"

#include "content/Layers.h"
#include "content/Locations/IslandLayout.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/models/Models.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Location.h"
#include "game/Scripts/Game/Props/FloatingIceFloe.h"
#include "game/Scripts/Game/Props/LightController.h"
#include "game/Scripts/Game/Props/Obstacle.h"
#include "game/Scripts/Game/Props/Snow.h"
#include "game/Scripts/UI/LocationPreview.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zorvek::Content::Islands {

namespace {

// The walls: one box for each stretch, overlapping its neighbours so that nothing slips between them.
constexpr int WallStretches = 120;
constexpr float WallHeight = 3;
constexpr float WallThickness = 0.6f;
constexpr float WallOverlap = 0.3f;
// Where the sea's surface lies, a little below the shallows.
constexpr float SeaLevel = -0.03f;
constexpr float SeaSide = 400;
// The land is drawn after what stands on it, and the sea, which lies beneath everything, last of all.
constexpr int LandDrawOrder = 1;
constexpr int SeaDrawOrder = 2;
// The sun of the islands: high, behind the camera's left shoulder.
constexpr Vector3 SunDirection{0.45f, -0.8f, 0.4f};
// The snowfall starts this high over the ground, above the level camera's view.
constexpr float SnowHeight = 14;
// The preview keeps one piece of scenery in this many.
constexpr std::size_t PreviewSceneryStride = 3;
// The menu model's fruit: how many lie round the middle, how far out, and at what scale.
constexpr int PreviewFoodCount = 8;
constexpr float PreviewFoodRadii[] = {3.2f, 4.1f};
constexpr float PreviewFoodScale = 1.5f;
// The menu snake stands a little toward the camera from the middle, turned a little to show its side.
constexpr float PreviewSnakeBack = -0.6f;
constexpr float PreviewSnakeTurn = 35;
constexpr float PreviewLockScale = 2.4f;
// A long island's menu model is drawn smaller, so that its far points stay this share of the menu radius out and
// clear of the models beside it.
constexpr float PreviewLongestReach = 1.2f;
// An obstacle's fade trigger is its model cut into this many slabs from the ground up, each as wide as the model is
// within it.
constexpr int FadeSlabs = 4;

// The island's fruits as its settings list them, round the middle; none where the settings do not name this model.
void AddPreviewFoods(SceneObject& foods, const std::string& path, float top) {
    const std::string previewPath = path + " Preview";
    const auto& locations = Scripts::Game::GameDataManager::Locations;
    const auto location = std::ranges::find_if(locations, [&previewPath](const Scripts::Game::LocationSettings& each) {
        return each.LocationPreviewGameObject().Path() == previewPath;
    });
    if (location == locations.end() || location->FoodsSettingsForLocation().empty())
        return;
    const auto& kinds = location->FoodsSettingsForLocation();
    constexpr float FullTurn = 360;
    for (int index = 0; index < PreviewFoodCount; ++index) {
        const float degrees = FullTurn * (static_cast<float>(index) + 0.5f) / PreviewFoodCount;
        const float radius = PreviewFoodRadii[index % 2];
        const Vector3 at = AngleAxis(degrees, World::Up) * (World::Forward * radius) + Vector3(0, top, 0);
        const std::string name(Engine::NameOf(kinds[static_cast<std::size_t>(index) % kinds.size()].FoodType()));
        SceneObject& food = foods.AddChild(name, at);
        Template("Foods/" + name + " Menu").Build(food);
        food.SetLocalRotation(AngleAxis(degrees * 3, World::Up));
        food.SetLocalScale(PreviewFoodScale);
    }
}

MeshPtr LandMesh(const IslandRecipe& recipe) {
    return MeshBuilder()
        .AddTurned(
            {}, [&recipe](float degrees) { return recipe.Shore(degrees); }, recipe.climate.profile,
            IslandRecipe::ShoreCorners)
        .Build();
}

// The flat top out to its rim: nothing outside the walls is ground, so no food is set where a snake cannot reach.
MeshPtr GroundMesh(const IslandRecipe& recipe) {
    const float height = recipe.climate.groundHeight;
    const MeshBuilder::ProfileStep flat[] = {{recipe.climate.edge, height}, {0, height}};
    return MeshBuilder()
        .AddTurned(
            {}, [&recipe](float degrees) { return recipe.Shore(degrees); }, flat, IslandRecipe::ShoreCorners)
        .Build();
}

void AddWalls(SceneObject& island, const IslandRecipe& recipe) {
    SceneObject& walls = island.AddChild("Walls");
    walls.SetLayer(Layers::Wall);
    const auto pointAt = [&recipe](int stretch) {
        const float degrees = 360.0f * static_cast<float>(stretch) / WallStretches;
        return AngleAxis(degrees, World::Up) * Vector3(0, 0, recipe.WallRadius(degrees));
    };
    const float middle = recipe.climate.groundHeight + WallHeight / 2;
    for (int stretch = 0; stretch < WallStretches; ++stretch) {
        const Vector3 from = pointAt(stretch);
        const Vector3 to = pointAt(stretch + 1);
        SceneObject& wall = walls.AddChild("Wall", (from + to) / 2.0f + Vector3(0, middle, 0));
        wall.SetLocalRotation(LookRotation(to - from));
        wall.Add<BoxCollider>(ColliderKind::Solid,
                              Vector3(WallThickness, WallHeight, glm::length(to - from) + WallOverlap));
    }
}

SceneObject& AddProp(SceneObject& parent, const PlacedProp& prop) {
    SceneObject& object = parent.AddChild(Resources::NameIn(prop.kind->model), prop.position);
    object.SetLocalRotation(AngleAxis(prop.turn, World::Up));
    object.SetLocalScale(prop.scale);
    return object;
}

// The model cut into slabs of equal height from the ground to its top, each the bounds of what of the model lies
// within it: every triangle is cut at the slab's floor and ceiling, so that a face crossing a slab counts in it even
// where none of its corners does. Slabs with nothing in them are left out.
std::vector<Bounds> FadeSlabsOf(const Mesh& model) {
    const float top = model.bounds.max.y;
    const float height = top / FadeSlabs;
    std::vector<Bounds> found(FadeSlabs);
    for (std::size_t index = 0; height > 0 && index + 2 < model.indices.size(); index += 3) {
        const Vector3 corners[] = {model.vertices[model.indices[index]].position,
                                   model.vertices[model.indices[index + 1]].position,
                                   model.vertices[model.indices[index + 2]].position};
        for (int slab = 0; slab < FadeSlabs; ++slab) {
            const float floor = height * static_cast<float>(slab);
            const float ceiling = floor + height;
            Bounds& bounds = found[static_cast<std::size_t>(slab)];
            for (int corner = 0; corner < 3; ++corner) {
                const Vector3 from = corners[corner];
                const Vector3 to = corners[(corner + 1) % 3];
                if (from.y >= floor && from.y <= ceiling)
                    bounds.Include(from);
                for (const float cut : {floor, ceiling}) {
                    if ((from.y < cut) != (to.y < cut))
                        bounds.Include(from + (to - from) * ((cut - from.y) / (to.y - from.y)));
                }
            }
        }
    }
    std::vector<Bounds> slabs;
    for (int slab = 0; slab < FadeSlabs; ++slab) {
        Bounds bounds = found[static_cast<std::size_t>(slab)];
        if (bounds.min.x > bounds.max.x)
            continue;
        // From the slab's floor to its ceiling, so that the slabs stand on one another without a gap.
        bounds.min.y = height * static_cast<float>(slab);
        bounds.max.y = bounds.min.y + height;
        slabs.push_back(bounds);
    }
    return slabs;
}

void AddObstacle(SceneObject& obstacles, const PlacedProp& prop) {
    SceneObject& object = AddProp(obstacles, prop);
    const float radius = prop.kind->radius;
    const float height = std::max(prop.kind->height, 2 * radius);
    MeshRenderer& renderer = Models::Attach(object, prop.kind->model);
    object.Add<CapsuleCollider>(ColliderKind::Solid, radius, height, Vector3(0, height / 2, 0));

    // The trigger is the model itself, from the ground up, in slabs as wide as the model is at their height: a palm's
    // crown leans out well past its trunk, and it is the crown that hides a snake, while beneath it there is only the
    // trunk; a pine narrows to its tip. A sight that passes under a crown or beside a tip hides nothing there and meets
    // no slab. It reaches no farther, since the camera's sight is a snake's width already and looks down so steeply
    // that its line to the snake passes over a rock beside the snake, which hides nothing there and stays solid.
    const Mesh& model = *renderer.Mesh();
    SceneObject& fade = object.AddChild("Fade");
    fade.SetLayer(Layers::ObstacleFade);
    for (const Bounds& slab : FadeSlabsOf(model))
        fade.Add<BoxCollider>(ColliderKind::Trigger, slab.Size(), slab.Center());
    fade.Add<Scripts::Game::Obstacle>().meshRenderer = renderer;
}

void AddSunAndSea(SceneObject& island, const IslandRecipe& recipe) {
    SceneObject& sea = island.AddChild("Sea", {0, SeaLevel, 0});
    sea.Add<MeshRenderer>(MeshBuilder().AddBox({}, {SeaSide, 0, SeaSide}, {.color = recipe.climate.sea}).Build(),
                          Material{.castsShadow = false, .drawOrder = SeaDrawOrder});

    SceneObject& sun = island.AddChild("Sun");
    sun.SetForward(SunDirection);
    Light& light = sun.Add<Light>();
    sun.Add<Scripts::Game::LightController>().lightShadow = light;
}

} // namespace

void Build(SceneObject& island, const std::string& path) {
    const IslandRecipe recipe = IslandRecipe::Load(path);
    const IslandLayout layout = IslandLayout::For(recipe);
    auto& location = island.Add<Scripts::Game::Location>();

    AddSunAndSea(island, recipe);
    // The land takes the shadows of what stands on it; its own would only fall on the sea, too low to be seen.
    island.AddChild("Land").Add<MeshRenderer>(LandMesh(recipe),
                                              Material{.castsShadow = false, .drawOrder = LandDrawOrder});
    SceneObject& ground = island.AddChild("Ground");
    ground.SetLayer(Layers::Ground);
    ground.Add<MeshCollider>(GroundMesh(recipe));
    AddWalls(island, recipe);

    SceneObject& obstacles = island.AddChild("Obstacles");
    obstacles.SetLayer(Layers::Obstacle);
    for (const PlacedProp& prop : layout.obstacles)
        AddObstacle(obstacles, prop);

    SceneObject& scenery = island.AddChild("Scenery");
    for (const PlacedProp& prop : layout.scenery)
        Models::Attach(AddProp(scenery, prop), prop.kind->model).Material().castsShadow = false;

    SceneObject& floes = island.AddChild("Floes");
    for (const PlacedProp& prop : layout.floes) {
        SceneObject& floe = floes.AddChild("Floe", prop.position);
        floe.SetLocalRotation(AngleAxis(prop.turn, World::Up));
        floe.SetLocalScale(prop.scale);
        Models::Attach(floe, recipe.climate.floeModel);
        floe.Add<Scripts::Game::FloatingIceFloe>();
    }

    if (!recipe.climate.snowfall.empty()) {
        SceneObject& snow = island.AddChild("Snow", {0, recipe.climate.groundHeight + SnowHeight, 0});
        ParticleSystem& snowfall = snow.Add<ParticleSystem>(recipe.climate.snowfall);
        snow.Add<Scripts::Game::Snow>().particleSnow = snowfall;
    }

    SceneObject& spawnPoints = island.AddChild("Spawn Points");
    for (const Vector2 point : recipe.spawnPoints) {
        SceneObject& spawnPoint = spawnPoints.AddChild("Spawn Point", {point.x, recipe.climate.groundHeight, point.y});
        location.spawnPoints.emplace_back(spawnPoint);
    }
}

void BuildPreview(SceneObject& preview, const std::string& path) {
    const IslandRecipe recipe = IslandRecipe::Load(path);
    const IslandLayout layout = IslandLayout::For(recipe);
    SceneObject& model = preview.AddChild("Model");
    const float scale = PreviewRadius / std::max(recipe.radius, recipe.LargestRadius() / PreviewLongestReach);
    model.SetLocalScale(scale);
    model.AddChild("Land").Add<MeshRenderer>(LandMesh(recipe));
    for (const PlacedProp& prop : layout.obstacles)
        Models::Attach(AddProp(model, prop), prop.kind->model);
    for (std::size_t index = 0; index < layout.scenery.size(); index += PreviewSceneryStride)
        Models::Attach(AddProp(model, layout.scenery[index]), layout.scenery[index].kind->model);
    for (const PlacedProp& prop : layout.floes) {
        SceneObject& floe = model.AddChild("Floe", prop.position);
        floe.SetLocalScale(prop.scale);
        Models::Attach(floe, recipe.climate.floeModel);
    }

    // The menu's pieces stand on the flat top, at the menu's own scale.
    const float top = recipe.climate.groundHeight * scale;
    SceneObject& foods = preview.AddChild("Foods");
    AddPreviewFoods(foods, path, top);
    SceneObject& snakeSpot = preview.AddChild("Position For Snake", {0, top, PreviewSnakeBack});
    snakeSpot.SetRotation(AngleAxis(PreviewSnakeTurn, World::Up) * LookRotation(-World::Forward));
    SceneObject& lock = preview.AddChild("Lock", {0, top, 0});
    lock.SetLocalScale(PreviewLockScale);
    Models::Attach(lock, "Models/Menu/Lock");
    preview.Add<Scripts::UI::LocationPreview>(Scripts::UI::LocationPreview::Settings{
        .parentForFoods = foods, .positionForSnake = snakeSpot, .lockController = lock});
}

void Register() {
    for (const std::string& path : Resources::List("Locations")) {
        Template::Register(path, [path](SceneObject& island) { Build(island, path); });
        Template::Register(path + " Preview", [path](SceneObject& preview) { BuildPreview(preview, path); });
    }
}

} // namespace Zorvek::Content::Islands
