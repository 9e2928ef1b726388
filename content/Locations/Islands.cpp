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

void AddObstacle(SceneObject& obstacles, const PlacedProp& prop) {
    SceneObject& object = AddProp(obstacles, prop);
    const float radius = prop.kind->radius;
    const float height = std::max(prop.kind->height, 2 * radius);
    MeshRenderer& renderer = Models::Attach(object, prop.kind->model);
    object.Add<CapsuleCollider>(ColliderKind::Solid, radius, height, Vector3(0, height / 2, 0));

    // The trigger is the model's own bounds, from the ground up: a palm's crown leans out well past its trunk, and it
    // is the crown that hides a snake. It reaches no farther and no higher, since the camera's sight is a snake's width
    // already and looks down so steeply that its line to the snake passes over a rock beside the snake, which hides
    // nothing there and stays solid.
    const Bounds& model = renderer.Mesh()->bounds;
    SceneObject& fade = object.AddChild("Fade");
    fade.SetLayer(Layers::ObstacleFade);
    const Vector2 side(model.Size().x, model.Size().z);
    const float tall = model.max.y;
    const Vector2 middle(model.Center().x, model.Center().z);
    fade.Add<BoxCollider>(ColliderKind::Trigger, Vector3(side.x, tall, side.y), Vector3(middle.x, tall / 2, middle.y));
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
