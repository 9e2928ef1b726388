// What the rival tests share: a rival on its own steering, a drive that takes the place of that steering where a test
// needs the rival on a set course, level set-up's part in a rival's death, and walls and obstacles for the lawn.
#pragma once

#include "content/Layers.h"
#include "engine/physics/Collider.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Events/ReviveSnakeEvent.h"
#include "game/Scripts/Game/Snake/EnemyController.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"

#include <string>
#include <vector>

namespace Zorvek::Tests {

namespace Layers = Content::Layers;
namespace Tags = Brantel::Scripts::Utilities::Tags;

struct PlacedRival {
    EnemyController& steering;
    BodyController& body;
    std::unique_ptr<SnakeData> record;
};

// A rival of that skin at `position`, heading along `forward`, as level set-up makes one, on whatever ground lies
// there; it starts in the next frame, at the speed of the island the store's current location names.
inline PlacedRival PutRival(SkinType skin, Vector3 position, Vector3 forward = World::Forward,
                            std::string name = "Mochi") {
    SceneObject& root = Instantiate(Template(GameDataManager::SnakesSettings.EnemySnakes().Path()),
                                    {.position = position, .rotation = LookRotation(forward)});
    auto record = std::make_unique<SnakeData>();
    auto& body = root.Require<BodyController>();
    body.SetData(std::move(name), *record, SkinOf(skin));
    return {root.Require<EnemyController>(), body, std::move(record)};
}

// Carries a rival's root along `direction` at `speed`, overruling its own steering each step, up to `distance` and
// then holds it there; a turn rate in degrees a second bends the way round to the right. Added after the rival's
// steering, so it moves last in each step.
class Drive : public Behaviour {
public:
    Drive(Vector3 direction, float speed, float distance = 1e9f, float turnRate = 0)
        : direction(Normalized(direction)), speed(speed), distance(distance), turnRate(turnRate) {}

    void OnPhysicsStep() override {
        direction = AngleAxis(turnRate * Time::Delta(), World::Up) * direction;
        const float step = std::min(speed * Time::Delta(), std::max(distance - travelled, 0.0f));
        travelled += step;
        RigidBody& body = Object().Require<RigidBody>();
        body.MovePosition(Object().Position() + direction * step);
        body.MoveRotation(LookRotation(direction));
    }

    Vector3 direction;
    float speed;
    float distance;
    float turnRate;
    float travelled = 0;
};

// Level set-up's part in a rival's death: its root goes 20 units above the next of `spots`, round and round, and it
// is revived there. Counts the deaths.
struct Respawner {
    explicit Respawner(std::vector<Vector3> spots) : spots(std::move(spots)) {
        PubSubManager::RegisterListener<Events::ReviveSnakeEvent>([this](const Events::ReviveSnakeEvent& message) {
            ++deaths;
            const Vector3 spot = this->spots[static_cast<std::size_t>(deaths - 1) % this->spots.size()];
            message.Transform->SetPosition({spot.x, 20, spot.z});
            message.Transform->Rotate(AngleAxis(90, World::Up));
            if (auto* rival = message.Transform->Get<EnemyController>())
                rival->ReviveSnake();
        });
    }

    std::vector<Vector3> spots;
    int deaths = 0;
};

// A wall of the island's fence: a solid box on the wall layer.
inline SceneObject& PutWall(Vector3 center, Vector3 size) {
    SceneObject& wall = Scenes::Root().AddChild("Wall", center);
    wall.SetLayer(Layers::Wall);
    wall.Add<BoxCollider>(ColliderKind::Solid, size);
    return wall;
}

// An obstacle as islands have them: a standing solid capsule on the obstacle layer.
inline SceneObject& PutObstacle(Vector3 center, float radius = 0.8f) {
    SceneObject& obstacle = Scenes::Root().AddChild("Obstacle", center);
    obstacle.SetLayer(Layers::Obstacle).SetTag(Tags::Obstacle);
    obstacle.Add<CapsuleCollider>(ColliderKind::Solid, radius, 3.0f);
    return obstacle;
}

} // namespace Zorvek::Tests
