// One physics step of a crowded island: twelve snakes of a hundred bones each that move every step, six hundred
// fruits waiting to be eaten, and the rays that the snakes and pickups cast to steer and to find the ground. The
// snakes run in overlapping circles, so heads keep crossing bodies and bones keep passing through fruit.
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Engine {
namespace {

constexpr Layer Snake{1};
constexpr Layer Food{2};
constexpr Layer Ground{3};
constexpr Layer Wall{4};
constexpr Layer Head{5};

constexpr int SnakeCount = 12;
constexpr int BonesPerSnake = 100;
constexpr int FruitCount = 600;
constexpr int SteeringSnakes = 8;
constexpr int FanRays = 18;
constexpr int PickupProbes = 8;
constexpr float IslandHalf = 30;

// Counts what it hears, as a snake's contact handling would look at every contact.
class Counter : public Behaviour {
public:
    void OnContactBegin(Collider&) override { ++heard; }
    void OnContactEnd(Collider&) override { ++heard; }
    void OnCollisionBegin(Collider&) override { ++heard; }
    int heard = 0;
};

MeshPtr Island(int cells) {
    auto mesh = std::make_shared<Mesh>();
    const float step = 2 * IslandHalf / cells;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float x = -IslandHalf + column * step;
            const float z = -IslandHalf + row * step;
            mesh->vertices.push_back({.position = {x, 0.2f * std::sin(x * 0.3f) * std::cos(z * 0.2f), z}});
        }
    }
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const auto corner = static_cast<std::uint32_t>(row * (cells + 1) + column);
            const auto above = corner + static_cast<std::uint32_t>(cells + 1);
            mesh->indices.insert(mesh->indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }
    return mesh;
}

struct SnakeOnIsland {
    SceneObject* root = nullptr;
    RigidBody* body = nullptr;
    std::vector<SceneObject*> bones;
    Vector3 centre{};
    float radius = 0;
    float angle = 0;
    float speed = 0;
};

class Crowd {
public:
    Crowd() {
        // Bodies pass through each other; a head meets fruit and other snakes' bodies.
        Physics::LetLayersMeet(Snake, {Food, Wall});
        Physics::LetLayersMeet(Head, {Food, Snake});
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-IslandHalf + 2, IslandHalf - 2);

        scene.AddChild("Island").SetLayer(Ground).Add<MeshCollider>(Island(40));
        for (int side = 0; side < 4; ++side) {
            SceneObject& wall = scene.AddChild("Wall");
            wall.SetLayer(Wall);
            const bool alongX = side < 2;
            const float at = side % 2 ? IslandHalf : -IslandHalf;
            wall.SetPosition(alongX ? Vector3{0, 1, at} : Vector3{at, 1, 0});
            wall.Add<BoxCollider>(ColliderKind::Solid, alongX ? Vector3{60, 2, 1} : Vector3{1, 2, 60});
        }
        for (int index = 0; index < 20; ++index) {
            SceneObject& rock = scene.AddChild("Rock");
            rock.SetLayer(Wall).SetPosition({across(random), 0.5f, across(random)});
            rock.Add<BoxCollider>(ColliderKind::Solid, Vector3{1.5f, 1.5f, 1.5f});
        }
        for (int index = 0; index < FruitCount; ++index) {
            SceneObject& fruit = scene.AddChild("Fruit");
            fruit.SetLayer(Food).SetTag("Fruit").SetPosition({across(random), 0.25f, across(random)});
            fruit.Add<SphereCollider>(ColliderKind::Trigger, 0.3f);
        }
        for (int index = 0; index < SnakeCount; ++index) {
            SnakeOnIsland& snake = snakes.emplace_back();
            snake.centre = {across(random) * 0.5f, 0.5f, across(random) * 0.5f};
            snake.radius = 6 + static_cast<float>(index % 4) * 2;
            snake.angle = static_cast<float>(index);
            snake.speed = (index % 2 ? 4.0f : -3.0f) / snake.radius;
            snake.root = &scene.AddChild("Snake" + std::to_string(index));
            snake.root->SetLayer(Snake);
            snake.body = &snake.root->Add<RigidBody>();
            snake.root->Add<Counter>();
            SceneObject& mouth = snake.root->AddChild("Mouth");
            mouth.SetLayer(Head).Add<SphereCollider>(ColliderKind::Trigger, 0.4f, Vector3{0, 0, 0.5f});
            for (int bone = 0; bone < BonesPerSnake; ++bone) {
                SceneObject& part = snake.root->AddChild("Bone");
                part.SetLayer(Snake);
                part.SetTag("Body");
                if (bone % 2)
                    part.Add<SphereCollider>(ColliderKind::Solid, 0.35f);
                else
                    part.Add<CapsuleCollider>(ColliderKind::Solid, 0.3f, 1.0f);
                snake.bones.push_back(&part);
            }
        }
        for (int index = 0; index < 60; ++index)
            Step();
    }

    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // What one physics step of the game asks for: snakes steer by their casts and lay their bones along their
    // path, and then the physics moves the bodies and finds the contacts.
    void Step(bool withCasts = true) {
        for (SnakeOnIsland& snake : snakes) {
            snake.angle += snake.speed * Time::Step;
            const Vector3 head = PointOnPath(snake, snake.angle);
            snake.body->MovePosition(head);
            snake.body->MoveRotation(LookRotation(PointOnPath(snake, snake.angle + snake.speed * 0.1f) - head));
            for (std::size_t bone = 0; bone < snake.bones.size(); ++bone) {
                const float behind = snake.angle - snake.speed / std::abs(snake.speed) * 0.4f *
                                                       static_cast<float>(bone + 1) / snake.radius;
                snake.bones[bone]->SetPosition(PointOnPath(snake, behind));
            }
        }
        if (withCasts) {
            for (int index = 0; index < SteeringSnakes; ++index) {
                const Vector3 from = snakes[static_cast<std::size_t>(index)].root->Position();
                Vector3 sum{};
                for (int ray = 0; ray < FanRays; ++ray) {
                    const Vector3 direction = AngleAxis(static_cast<float>(ray) * 20, World::Up) * World::Forward;
                    const auto hit = Physics::Raycast(from, direction, 4, LayerMask{Wall, Snake});
                    sum += hit ? hit->point : from + direction * 4.0f;
                }
                benchmark::DoNotOptimize(sum);
                benchmark::DoNotOptimize(Physics::Raycast(from + Vector3{0, 10, 0}, World::Down, 50, {Ground}));
            }
            for (int index = 0; index < PickupProbes; ++index) {
                const float x = static_cast<float>(index) * 7 - 25;
                benchmark::DoNotOptimize(Physics::Raycast({x, 20, 3}, World::Down, 50, {Ground}));
            }
        }
        Physics::Step();
    }

    // The steering snakes' looks round as the game casts them, a fan each, without moving anything.
    void LookAround() {
        std::array<Vector3, FanRays> directions{};
        for (int ray = 0; ray < FanRays; ++ray)
            directions[static_cast<std::size_t>(ray)] =
                AngleAxis(static_cast<float>(ray) * 20, World::Up) * World::Forward;
        std::array<std::optional<RayHit>, FanRays> hits;
        for (int index = 0; index < SteeringSnakes; ++index) {
            const Vector3 from = snakes[static_cast<std::size_t>(index)].root->Position();
            Physics::RaycastFan(from, directions, 4, LayerMask{Wall, Snake}, hits);
            benchmark::DoNotOptimize(hits);
        }
    }

private:
    static Vector3 PointOnPath(const SnakeOnIsland& snake, float angle) {
        return snake.centre + Vector3{std::cos(angle) * snake.radius, 0, std::sin(angle) * snake.radius};
    }

    SceneObject scene{"Island scene"};
    std::vector<SnakeOnIsland> snakes;
};

void CrowdedPhysicsStep(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state)
        crowd.Step();
    state.counters["bones"] = SnakeCount * BonesPerSnake;
    state.counters["fruits"] = FruitCount;
    state.counters["rays"] = SteeringSnakes * (FanRays + 1) + PickupProbes;
}
BENCHMARK(CrowdedPhysicsStep)->Unit(benchmark::kMillisecond);

void CrowdedPhysicsStepWithoutCasts(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state)
        crowd.Step(false);
}
BENCHMARK(CrowdedPhysicsStepWithoutCasts)->Unit(benchmark::kMillisecond);

// The fans alone, over the crowd as a step has left it: the bones' tree searched in each fan's reach and each ray
// tested against what was found.
void CrowdedFans(benchmark::State& state) {
    Crowd crowd;
    crowd.Step();
    for (auto _ : state)
        crowd.LookAround();
}
BENCHMARK(CrowdedFans)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
