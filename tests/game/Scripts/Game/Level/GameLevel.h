// What the level tests share: the game scene loaded on an island of choice, its set-up, and what lies on the island.
#pragma once

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/CameraController.h"
#include "game/Scripts/Game/Coin.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "game/Scripts/Game/Food.h"
#include "game/Scripts/Game/InitializationManager.h"
#include "game/Scripts/Game/Snake/BodyController.h"
#include "game/Scripts/Game/Snake/EnemyController.h"
#include "game/Scripts/Game/Snake/PlayerController.h"
#include "tests/support/Phone.h"

#include <vector>

namespace Zorvek::Tests {

using namespace Scripts::Game;
using namespace Scripts::Game::Snake;

constexpr int GameSceneIndex = 1;

inline InitializationManager& LevelSetUp() {
    return Scenes::Root().Find("Initialization Manager")->Require<InitializationManager>();
}

inline CameraController& LevelCamera() {
    return Scenes::Root().Find("Camera Rig")->Require<CameraController>();
}

inline BodyController& PlayerBody() {
    return LevelSetUp().SnakesTransforms().at(0)->Require<BodyController>();
}

// The game scene afresh on that island, and one frame more for the snakes; the rivals come at once when the tutorial
// is done.
inline void LoadLevel(App& app, int locationIndex, bool tutorialCompleted = true) {
    GameDataManager::CurrentLocationIndex = locationIndex;
    SaveManager::Save(SaveKeys::TutorialCompleted, tutorialCompleted);
    app.LoadScene(GameSceneIndex);
    app.Step(1);
}

// The level runs from its first frame, and a player's snake that nobody steers runs straight on until a rival's body
// ends the level. Tests of what is not the player's doing hold it still: its steering and its contacts are off.
inline void HoldPlayer() {
    LevelSetUp().SnakesTransforms().at(0)->Require<PlayerController>().SetEnabled(false);
}

// Every snake on the island stands still, so that nothing they eat moves fruit or changes levels.
inline void HoldSnakes() {
    for (const Ref<SceneObject>& snake : LevelSetUp().SnakesTransforms()) {
        if (auto* own = snake->Get<PlayerController>())
            own->SetEnabled(false);
        if (auto* own = snake->Get<EnemyController>())
            own->SetEnabled(false);
    }
}

// Runs until all of the island's fruit or coins lie on it.
inline void WaitForPickups(App& app) {
    ASSERT_TRUE(app.RunUntil([] { return !LevelSetUp().IsSpawningPickups(); }, 60));
}

// Every pickup of that kind that the set-up made, lying or eaten.
template <class Pickup>
std::vector<Pickup*> PickupsOnIsland() {
    std::vector<Pickup*> found;
    for (const auto& child : LevelSetUp().Object().Children()) {
        if (auto* pickup = child->Get<Pickup>())
            found.push_back(pickup);
    }
    return found;
}

// Drives a snake's root round a circle through its rigid body, one move a physics step, in place of its own steering.
class CircleDrive : public Behaviour {
public:
    CircleDrive(Vector3 centre, float radius, float speed) : centre(centre), radius(radius), speed(speed) {}

    void OnCreate() override {
        if (auto* own = Object().Get<PlayerController>())
            own->SetEnabled(false);
        if (auto* own = Object().Get<EnemyController>())
            own->SetEnabled(false);
    }

    Vector3 At(float distance) const {
        const float angle = distance / radius;
        return centre + Vector3(std::sin(angle) * radius, 0, std::cos(angle) * radius);
    }
    void OnPhysicsStep() override {
        travelled += speed * Time::Delta();
        const Vector3 goal = At(travelled);
        RigidBody& body = Object().Require<RigidBody>();
        body.MovePosition(goal);
        body.MoveRotation(LookRotation(At(travelled + 0.01f) - goal));
    }

    Vector3 centre;
    float radius;
    float speed;
    float travelled = 0;
};

} // namespace Zorvek::Tests
