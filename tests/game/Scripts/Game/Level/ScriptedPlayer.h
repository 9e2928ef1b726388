// A player for whole levels: one finger held on the screen and dragged, each frame, toward the nearest fruit lying on
// the island, through the same touches a player's finger makes. What it sees of the level is gathered here too: the
// fruit there is, and each rival's lives.
#pragma once

#include "content/Layers.h"
#include "engine/physics/Physics.h"
#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Events/RevivePlayerEvent.h"
#include "game/Scripts/Game/Events/ReviveSnakeEvent.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Zorvek::Tests {

// Every fruit of the level, lying, flying or eaten: the set-up's and those a shower threw.
inline std::vector<Food*> EveryFruit() {
    std::vector<Food*> found = PickupsOnIsland<Food>();
    for (const auto& child : Scenes::Root().Children()) {
        if (auto* food = child->Get<Food>(); food && !child->IsDoomed())
            found.push_back(food);
    }
    return found;
}

inline bool HasGroundBelow(Vector3 point) {
    return Physics::Raycast(point + World::Up * 10.0f, -World::Up, 20, {Content::Layers::Ground}).has_value();
}

// The first snake whose root or a bone has no ground below it, said in words, or nothing when all are on the island.
inline std::optional<std::string> SnakeOffTheIsland() {
    for (const Ref<SceneObject>& snake : LevelSetUp().SnakesTransforms()) {
        if (!HasGroundBelow(snake->Position()))
            return snake->Name() + " left the island";
        for (const Ref<SceneObject>& bone : snake->Require<BodyController>().Bones()) {
            if (!HasGroundBelow(bone->Position()))
                return snake->Name() + "'s body hangs off the island";
        }
    }
    return std::nullopt;
}

// A push away from the rivals' bodies within 5 units of the head, falling off with the square of the distance: added
// to a unit heading, a bone 1 unit away outweighs any fruit.
inline Vector3 AwayFromRivalBodies(Vector3 head) {
    constexpr float Wary = 5;
    constexpr float Fear = 6;
    Vector3 push{};
    const auto& snakes = LevelSetUp().SnakesTransforms();
    for (std::size_t rival = 1; rival < snakes.size(); ++rival) {
        if (!snakes[rival])
            continue;
        for (const Ref<SceneObject>& bone : snakes[rival]->Require<BodyController>().Bones()) {
            const Vector3 away = head - Flattened(bone->Position());
            const float distance = Length(away);
            if (distance > 0.01f && distance < Wary)
                push += away * (Fear / (distance * distance * distance));
        }
    }
    return push;
}

class ScriptedPlayer {
public:
    // Where the finger went down, in pixels, and how far it is dragged from there.
    static constexpr Vector2 Anchor{540, 700};
    static constexpr float DragLength = 150;

    explicit ScriptedPlayer(App& app) : app(app) {}

    SceneObject& Root() const { return *LevelSetUp().SnakesTransforms().at(0); }

    // The nearest fruit that lies on the ground, from the player's head.
    const Food* NearestFruit() const {
        const Vector3 head = Flattened(Root().Position());
        const Food* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Food* food : EveryFruit()) {
            if (!food->Object().IsShown() || food->IsFlying())
                continue;
            const float distance = Distance(Flattened(food->Object().Position()), head);
            if (distance < best) {
                best = distance;
                nearest = food;
            }
        }
        return nearest;
    }

    // Points the finger toward the nearest fruit and runs one frame. A player who has died is revived at once, as
    // the end screen's rewarded revive would, so that the level runs its whole length.
    void Frame() {
        if (GameStateManager::CurrentState() == GameState::LevelFailed) {
            ++deaths;
            Time::SetScale(1);
            GameStateManager::SetCurrentState(GameState::Game);
            PubSubManager::Publish(Events::RevivePlayerEvent{});
        }
        if (!pressed) {
            app.Press(Anchor);
            pressed = true;
        } else if (const Food* food = NearestFruit()) {
            const Vector3 toward = Normalized(Flattened(food->Object().Position() - Root().Position()));
            app.MoveTo(Anchor + Vector2(toward.x, toward.z) * DragLength);
        }
        app.Step(1);
    }

    App& app;
    bool pressed = false;
    int deaths = 0;
};

// The lives of every rival: when each began and ended, and the fruit it held at its end.
class RivalLives {
public:
    struct Life {
        float start = 0;
        std::optional<float> end;
        int eaten = 0;
        int segments = 1;
    };

    // Listens from now on; every rival on the island starts a life.
    RivalLives() {
        const auto& snakes = LevelSetUp().SnakesTransforms();
        for (std::size_t index = 1; index < snakes.size(); ++index)
            lives[snakes[index].Get()].push_back({.start = static_cast<float>(Time::Now())});
        PubSubManager::RegisterListener<Events::ReviveSnakeEvent>(
            [state = state](const Events::ReviveSnakeEvent& message) {
                state->dead.push_back(message.Transform.Get());
            });
    }

    // Once a frame: what each rival holds, and which of them died since the last look.
    void Look() {
        for (const SceneObject* dead : state->dead) {
            Life& last = lives[dead].back();
            last.end = static_cast<float>(Time::Now());
            lives[dead].push_back({.start = static_cast<float>(Time::Now())});
        }
        state->dead.clear();
        for (auto& [rival, each] : lives) {
            const BodyController& body = rival->Require<BodyController>();
            each.back().eaten = std::max(each.back().eaten, static_cast<int>(body.Foods().size()));
            each.back().segments = std::max(each.back().segments, static_cast<int>(body.BodySegments().size()));
        }
    }

    struct Dead {
        std::vector<const SceneObject*> dead;
    };
    std::shared_ptr<Dead> state = std::make_shared<Dead>();
    std::map<const SceneObject*, std::vector<Life>> lives;
};

} // namespace Zorvek::Tests
