// A player for whole levels who plays as a person does, to measure the game's balance by: it steers only by what the
// camera shows, looks again a few times a second, sticks to the fruit it chose, keeps clear of the rivals' heads and
// bodies, and its finger is never quite exact. It never sprints, which spends the fruit it is measured by.
#pragma once

#include "engine/math/Math.h"
#include "tests/game/Scripts/Game/Level/ScriptedPlayer.h"

#include <random>
#include <set>

namespace Zorvek::Tests {

// How a person plays, in seconds of the level's clock, units and degrees.
struct PlayerSkill {
    // The reaction time: the finger changes its drag this often.
    float reactionSeconds = 0.25f;
    // What can be seen round the snake: about half the 13 units across that the camera shows there.
    float sightRadius = 7;
    // A chosen fruit is chased this long before the player gives it up for another, as behind an obstacle.
    float focusSeconds = 3;
    // The finger's aim, off by up to this either way.
    float aimErrorDegrees = 12;
    // Every so often the eyes leave the snake (for the clock, the ranking, the room) and the finger rests this
    // long; never, when 0.
    float glanceEverySeconds = 0;
    float glanceSeconds = 0;
};

class FairPlayer {
public:
    // Rivals' heads, where they are and where they will be half a second on, are kept farther off than their bodies.
    static constexpr float HeadWary = 6;
    static constexpr float HeadFear = 12;
    static constexpr float HeadLookAheadSeconds = 0.5f;

    explicit FairPlayer(App& app, PlayerSkill skill = {}) : app(app), skill(skill), scripted(app) {}

    // One frame: the finger goes down, or looks and drags when it is time to.
    void Frame() {
        if (!pressed) {
            app.Press(ScriptedPlayer::Anchor);
            pressed = true;
            nextLook = Time::Now();
            nextGlance = Time::Now() + skill.glanceEverySeconds;
        } else if (Time::Now() >= nextLook) {
            nextLook = Time::Now() + skill.reactionSeconds;
            if (skill.glanceEverySeconds > 0 && Time::Now() >= nextGlance) {
                nextGlance = Time::Now() + skill.glanceEverySeconds;
                nextLook = Time::Now() + skill.glanceSeconds;
            }
            const Vector3 toward = Heading();
            app.MoveTo(ScriptedPlayer::Anchor + Vector2(toward.x, toward.z) * ScriptedPlayer::DragLength);
        }
        app.Step();
    }

    // The finger leaves the screen, as when the level has ended or the snake has died.
    void Lift() {
        if (pressed)
            app.Release();
        pressed = false;
        target = nullptr;
    }

private:
    Vector3 Head() const { return Flattened(scripted.Root().Position()); }

    bool InSight(const Food& food) const {
        return food.Object().IsShown() && !food.IsFlying() &&
               Distance(Flattened(food.Object().Position()), Head()) < skill.sightRadius;
    }

    // The fruit chased so far while it is still there and in sight and the player has not lost patience with it;
    // otherwise the nearest one in sight that was not given up.
    const Food* Target() {
        const bool keeps = target && InSight(*target) && Time::Now() - chosenAt < skill.focusSeconds;
        if (keeps)
            return target.Get();
        if (target && target->Object().IsShown())
            givenUp.insert(target.Get());
        target = nullptr;
        float best = skill.sightRadius;
        for (Food* food : EveryFruit()) {
            if (!InSight(*food) || givenUp.contains(food))
                continue;
            const float distance = Distance(Flattened(food->Object().Position()), Head());
            if (distance < best) {
                best = distance;
                target = food;
            }
        }
        chosenAt = Time::Now();
        return target.Get();
    }

    Vector3 AwayFromRivalHeads(Vector3 head) const {
        Vector3 push{};
        const auto& snakes = LevelSetUp().SnakesTransforms();
        for (std::size_t rival = 1; rival < snakes.size(); ++rival) {
            const auto* steering = snakes[rival] ? snakes[rival]->Get<EnemyController>() : nullptr;
            if (!steering || steering->IsDestroyed())
                continue;
            const Vector3 now = Flattened(snakes[rival]->Position());
            const Vector3 soon =
                now + Flattened(snakes[rival]->Forward()) * steering->MoveSpeed() * HeadLookAheadSeconds;
            for (const Vector3 at : {now, soon}) {
                const Vector3 away = head - at;
                const float distance = Length(away);
                if (distance > 0.01f && distance < HeadWary)
                    push += away * (HeadFear / (distance * distance * distance));
            }
        }
        return push;
    }

    // Toward the chosen fruit, or the island's middle when none is in sight, bent away from the rivals and then
    // turned by the finger's error.
    Vector3 Heading() {
        const Vector3 head = Head();
        const Food* food = Target();
        const Vector3 goal = food ? Flattened(food->Object().Position()) : Vector3{};
        Vector3 heading = Distance(goal, head) > 0.01f ? Normalized(goal - head) : Vector3{};
        heading += AwayFromRivalBodies(head) + AwayFromRivalHeads(head);
        if (Length(heading) < 0.001f)
            return Flattened(scripted.Root().Forward());
        std::uniform_real_distribution<float> error(-skill.aimErrorDegrees, skill.aimErrorDegrees);
        return Normalized(AngleAxis(error(aim), World::Up) * heading);
    }

    App& app;
    PlayerSkill skill;
    ScriptedPlayer scripted;
    bool pressed = false;
    double nextLook = 0;
    double nextGlance = 0;
    Ref<Food> target;
    double chosenAt = 0;
    // Only compared, never followed: a fruit given up in this level.
    std::set<const Food*> givenUp;
    // Its own, so that the level's draws are the game's alone.
    std::minstd_rand aim{7};
};

} // namespace Zorvek::Tests
