// A player for whole levels: one finger held on the screen and dragged, each frame, toward the nearest fruit lying on
// the island, through the same touches a player's finger makes. What it sees of the level is gathered here too: the
// fruit there is, whether the snakes are on the island, and each rival's lives and what ended them. It can also steer
// into a rival, as a player who means to does.
#pragma once

#include "content/Layers.h"
#include "engine/physics/Physics.h"
#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Events/RevivePlayerEvent.h"
#include "game/Scripts/Game/Events/ReviveSnakeEvent.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

#include <fmt/core.h>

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

// A push away from the rivals' heads, where they are and where they will be half a second on, kept farther off than
// their bodies.
inline Vector3 AwayFromRivalHeads(Vector3 head) {
    constexpr float Wary = 6;
    constexpr float Fear = 12;
    constexpr float LookAheadSeconds = 0.5f;
    Vector3 push{};
    const auto& snakes = LevelSetUp().SnakesTransforms();
    for (std::size_t rival = 1; rival < snakes.size(); ++rival) {
        const auto* steering = snakes[rival] ? snakes[rival]->Get<EnemyController>() : nullptr;
        if (!steering || steering->IsDestroyed())
            continue;
        const Vector3 now = Flattened(snakes[rival]->Position());
        const Vector3 soon = now + Flattened(snakes[rival]->Forward()) * steering->MoveSpeed() * LookAheadSeconds;
        for (const Vector3 at : {now, soon}) {
            const Vector3 away = head - at;
            const float distance = Length(away);
            if (distance > 0.01f && distance < Wary)
                push += away * (Fear / (distance * distance * distance));
        }
    }
    return push;
}

// The player's snake back in play after a death, as the end screen's rewarded revive brings it, so that a level runs
// its whole length.
inline void ReviveThePlayer() {
    Time::SetScale(1);
    GameStateManager::SetCurrentState(GameState::Game);
    PubSubManager::Publish(Events::RevivePlayerEvent{});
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
            ReviveThePlayer();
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

// Whether a snake's head could run straight from `from` to `to`: no fence or obstacle lies across the lane of a
// head's width between them.
inline bool LaneIsClear(Vector3 from, Vector3 to) {
    constexpr float HalfWidth = 0.6f;
    const Vector3 along = Flattened(to - from);
    const float distance = Length(along);
    if (distance < 0.001f)
        return true;
    const Vector3 direction = along / distance;
    const Vector3 side = Vector3(direction.z, 0, -direction.x) * HalfWidth;
    for (const Vector3 offset : {Vector3{}, side, -side}) {
        if (Physics::Raycast(from + offset, direction, distance, {Content::Layers::Wall, Content::Layers::Obstacle}))
            return false;
    }
    return true;
}

// Toward the nearest point of a rival's body that the head can run straight to, as a player who means to run into it
// does; nothing while no rival is in reach.
inline std::optional<Vector3> HeadingIntoARival(const ScriptedPlayer& player) {
    const Vector3 head = player.Root().Position();
    std::optional<Vector3> heading;
    float best = std::numeric_limits<float>::max();
    const auto& snakes = LevelSetUp().SnakesTransforms();
    for (std::size_t rival = 1; rival < snakes.size(); ++rival) {
        if (!snakes[rival] || snakes[rival]->Require<EnemyController>().IsDestroyed())
            continue;
        for (const Ref<SceneObject>& bone : snakes[rival]->Require<BodyController>().Bones()) {
            const BoxCollider* collider = bone ? bone->Get<BoxCollider>() : nullptr;
            if (!collider || !collider->IsEnabled() || !bone->IsShown())
                continue;
            const Vector3 at{bone->Position().x, head.y, bone->Position().z};
            const float distance = Distance(at, head);
            if (distance < 0.001f || distance >= best || !LaneIsClear(head, at))
                continue;
            best = distance;
            heading = (at - head) / distance;
        }
    }
    return heading;
}

// The lives of every rival: when each began and ended, the fruit it held, and what was nearest its head in the frame
// before it died. Rivals that come later, once the tutorial is done, start their first life when first seen.
class RivalLives {
public:
    // What ended a life: another rival's head or body, the player's, or nothing within reach of the head, which is a
    // death by the watchdog of a stuck rival or by ground lost under it.
    enum class End { ByARival, ByThePlayer, Alone };

    struct Life {
        float start = 0;
        std::optional<float> end;
        int eaten = 0;
        int segments = 1;
        std::optional<End> cause;
        // Where its head was in the frame before it died.
        Vector3 endedAt{};
    };

    // A head that dies on another snake's head or body is within this of the other's root or bones the frame before,
    // whose steps may have taken them a little apart.
    static constexpr float Reach = 2.5f;

    RivalLives() {
        PubSubManager::RegisterListener<Events::ReviveSnakeEvent>(
            [state = state](const Events::ReviveSnakeEvent& message) {
                state->dead.push_back(message.Transform.Get());
            });
        Look();
    }

    // Once a frame: which rivals died since the last look, and for each what it holds and what lies nearest its head.
    void Look() {
        const float now = static_cast<float>(Time::Now());
        for (const SceneObject* dead : state->dead) {
            auto found = lives.find(dead);
            if (found == lives.end())
                continue;
            Life& last = found->second.back();
            last.end = now;
            last.cause = nearest[dead];
            last.endedAt = lastAt[dead];
            found->second.push_back({.start = now});
        }
        state->dead.clear();
        const auto& snakes = LevelSetUp().SnakesTransforms();
        for (std::size_t index = 1; index < snakes.size(); ++index) {
            const SceneObject* rival = snakes[index].Get();
            if (!rival)
                continue;
            std::vector<Life>& each = lives[rival];
            if (each.empty())
                each.push_back({.start = now});
            const BodyController& body = rival->Require<BodyController>();
            each.back().eaten = std::max(each.back().eaten, static_cast<int>(body.Foods().size()));
            each.back().segments = std::max(each.back().segments, static_cast<int>(body.BodySegments().size()));
            nearest[rival] = NearestToTheHead(index);
            lastAt[rival] = Flattened(rival->Position());
        }
    }

    // Seconds of rival play so far, lives cut short by the clock included, and the deaths, of one cause or of all.
    float Seconds() const {
        float seconds = 0;
        for (const auto& [rival, each] : lives) {
            for (const Life& life : each)
                seconds += life.end.value_or(static_cast<float>(Time::Now())) - life.start;
        }
        return seconds;
    }
    int Deaths(std::optional<End> cause = std::nullopt) const {
        int deaths = 0;
        for (const auto& [rival, each] : lives) {
            for (const Life& life : each)
                deaths += life.end && (!cause || life.cause == cause) ? 1 : 0;
        }
        return deaths;
    }

    // Where the lives that ended alone ended, in words.
    std::vector<std::string> EndedAlone() const {
        std::vector<std::string> where;
        for (const auto& [rival, each] : lives) {
            for (const Life& life : each) {
                if (life.cause == End::Alone)
                    where.push_back(fmt::format("({:.1f}, {:.1f}) after {:.1f} s", life.endedAt.x, life.endedAt.z,
                                                *life.end - life.start));
            }
        }
        return where;
    }

    struct Dead {
        std::vector<const SceneObject*> dead;
    };
    std::shared_ptr<Dead> state = std::make_shared<Dead>();
    std::map<const SceneObject*, std::vector<Life>> lives;

private:
    static End NearestToTheHead(std::size_t rival) {
        const auto& snakes = LevelSetUp().SnakesTransforms();
        const Vector3 head = Flattened(snakes[rival]->Position());
        float best = Reach;
        End cause = End::Alone;
        for (std::size_t other = 0; other < snakes.size(); ++other) {
            if (other == rival || !snakes[other])
                continue;
            const End by = other == 0 ? End::ByThePlayer : End::ByARival;
            const auto consider = [&](Vector3 at) {
                const float distance = Distance(Flattened(at), head);
                if (distance < best) {
                    best = distance;
                    cause = by;
                }
            };
            const BodyController& body = snakes[other]->Require<BodyController>();
            consider(snakes[other]->Position());
            for (const Ref<SceneObject>& bone : body.Bones()) {
                if (bone)
                    consider(bone->Position());
            }
            if (const SceneObject* tail = body.TailTransform())
                consider(tail->Position());
        }
        return cause;
    }

    std::map<const SceneObject*, End> nearest;
    std::map<const SceneObject*, Vector3> lastAt;
};

} // namespace Zorvek::Tests
