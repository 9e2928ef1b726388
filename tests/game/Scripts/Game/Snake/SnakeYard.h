// What the snake tests share: a lawn to put snakes on, a steering that drives a snake's root along a path as the real
// steering would, and fruit to feed it.
#pragma once

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Food.h"
#include "game/Scripts/Game/LevelScreen.h"
#include "game/Scripts/Game/Snake/Body.h"
#include "game/Scripts/Game/Snake/BodyController.h"
#include "game/Scripts/Game/Snake/EnemyController.h"
#include "game/Scripts/Game/Snake/PlayerController.h"
#include "tests/game/Scripts/Game/Data/GameData.h"
#include "tests/support/Phone.h"

#include <functional>
#include <memory>

namespace Zorvek::Tests {

using namespace Scripts::Game;
using namespace Scripts::Game::Snake;

// Moves the root along `path` (a point for each distance travelled) at `speed` units a second, one move a physics
// step through the root's rigid body, and sets the body up when it first starts, as a snake's steering does.
class PathSteering : public Behaviour {
public:
    using Path = std::function<Vector3(float distance)>;

    PathSteering(Path path, float speed) : path(std::move(path)), speed(speed) {}

    void OnStart() override {
        Object().SetPosition(path(0));
        Object().SetForward(path(0.01f) - path(0));
        Object().Require<BodyController>().Initialize();
    }
    void OnPhysicsStep() override {
        travelled += speed * Time::Delta();
        const Vector3 goal = path(travelled);
        RigidBody& body = Object().Require<RigidBody>();
        body.MovePosition(goal);
        body.MoveRotation(LookRotation(path(travelled + 0.01f) - goal));
    }

    Path path;
    float speed;
    float travelled = 0;
};

// Straight ahead along +z from `start`, at the snake's height above the lawn.
inline PathSteering::Path Straight(Vector3 start = {0, 0.5f, 0}) {
    return [start](float distance) { return start + World::Forward * distance; };
}

// A wave that sways 1.5 units to either side.
inline PathSteering::Path Wave(Vector3 start = {0, 0.5f, -6}) {
    return [start](float distance) { return start + Vector3(std::sin(distance * 0.6f) * 1.5f, 0, distance); };
}

struct PlacedSnake {
    BodyController& body;
    PathSteering& steering;
    std::unique_ptr<SnakeData> record;
};

// The yard stands in the menu's scene, emptied of the menu, where no level runs.
inline void LaunchInYard(Phone& phone, const Phone::Script& script) {
    phone.Launch([&script](App& app) {
        app.LoadScene(0);
        // Nothing of the menu is left to take touches or draw.
        for (const auto& child : Scenes::Root().Children())
            child->Destroy();
        app.Step();
        // The menu snake's hop onto its island buzzed.
        app.haptics.played.clear();
        script(app);
    });
}

// The lawn, once per scene.
inline void PutYard() {
    if (!Scenes::Root().Find("Snake Yard"))
        Instantiate(Template("Scenes/Snake Yard")).SetName("Snake Yard");
}

// A snake of that template and skin, set up as level set-up does; it starts moving in the next frame. The player's
// skin makes the player's snake.
inline PlacedSnake PutSnake(SkinType skin, PathSteering::Path path, float speed = 0,
                            const char* snakeTemplate = nullptr) {
    PutYard();
    const bool isPlayer = GameDataManager::CurrentSkin->SkinType() == skin;
    const Template original(snakeTemplate ? snakeTemplate
                            : isPlayer    ? GameDataManager::SnakesSettings.PlayerSnakes().Path()
                                          : GameDataManager::SnakesSettings.EnemySnakes().Path());
    SceneObject& root = Instantiate(original, {.position = path(0)});
    // The path takes the place of the player's own steering.
    if (auto* playerSteering = root.Get<PlayerController>())
        playerSteering->SetEnabled(false);
    auto record = std::make_unique<SnakeData>();
    auto& body = root.Require<BodyController>();
    body.SetData(isPlayer ? "Player" : "Mochi", *record, SkinOf(skin));
    // The path takes the place of a rival's own steering.
    if (auto* own = root.Get<EnemyController>())
        own->SetEnabled(false);
    auto& steering = root.Add<PathSteering>(std::move(path), speed);
    return {body, steering, std::move(record)};
}

struct PlacedPlayer {
    BodyController& body;
    PlayerController& controller;
    std::unique_ptr<SnakeData> record;

    SceneObject& Root() const { return body.Object(); }
    // The heading, in degrees toward the right of straight ahead along +z.
    float Heading() const {
        const Vector3 forward = Root().Forward();
        return std::atan2(forward.x, forward.z) * 180 / Pi;
    }
};

// The in-level screen that the player's snake ends the level through, once per scene.
inline LevelScreen& PutScreen() {
    if (LevelScreen* screen = LevelScreen::Instance.Get())
        return *screen;
    return Scenes::Root().AddChild("Game Screen").Add<LevelScreen>();
}

// The player's snake under its own steering, at `position` heading along `forward`, in a level that is being played.
// It starts in the next frame.
inline PlacedPlayer PutPlayer(Vector3 position = {0, 0.5f, 0}, Vector3 forward = World::Forward) {
    PutYard();
    PutScreen();
    GameStateManager::SetCurrentState(GameState::Game);
    SceneObject& root = Instantiate(GameDataManager::SnakesSettings.PlayerSnakes(),
                                    {.position = position, .rotation = LookRotation(forward)});
    auto record = std::make_unique<SnakeData>();
    auto& body = root.Require<BodyController>();
    body.SetData("Player", *record, *GameDataManager::CurrentSkin);
    return {body, root.Require<PlayerController>(), std::move(record)};
}

// A fruit lying at `position`, as level set-up spawns them.
inline Food& PutFood(Vector3 position, FoodType type = FoodType::Apple) {
    SceneObject& fruit = Scenes::Root().AddChild("Fruit", position);
    fruit.Add<SphereCollider>(ColliderKind::Trigger, 0.3f);
    return fruit.Add<Food>(Food::Settings{.foodType = type});
}

inline void Feed(BodyController& body, int count, FoodType type = FoodType::Apple) {
    for (int index = 0; index < count; ++index)
        body.SetFood(PutFood({0, 0.5f, 0}, type), true);
}

} // namespace Zorvek::Tests
