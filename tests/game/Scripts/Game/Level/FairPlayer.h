// A player for whole levels who plays as a person does, to measure the game's balance by: it steers only by what the
// camera shows, looks again a few times a second, sticks to the fruit it chose, keeps clear of the rivals' heads and
// bodies, turns inland when it sees its snake stall against the shore, and its finger is never quite exact. It never
// sprints, which spends the fruit it is measured by.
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
    // A snake that has made less than this in the last second is seen to stall, as when the wariness of a rival's
    // body holds it against a wall, and the finger drags inland for a second.
    static constexpr float StallUnits = 1;
    static constexpr float StallSeconds = 1;
    // Within this of the island's middle there is no shore to be held against, and inland points nowhere: a snake
    // going round in a small circle there is turning after fruit, and keeps to it.
    static constexpr float MiddleRadius = 3;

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
            NoticeAStall();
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
        stallLookedFrom.reset();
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

    void NoticeAStall() {
        if (Time::Now() < nextStallLook)
            return;
        if (stallLookedFrom && Distance(*stallLookedFrom, Head()) < StallUnits && Length(Head()) > MiddleRadius) {
            inlandUntil = Time::Now() + StallSeconds;
            if (target)
                givenUp.insert(target.Get());
            target = nullptr;
        }
        stallLookedFrom = Head();
        nextStallLook = Time::Now() + StallSeconds;
    }

    // Toward the chosen fruit, or the island's middle when none is in sight, bent away from the rivals and then
    // turned by the finger's error; straight inland for a while after a stall.
    Vector3 Heading() {
        const Vector3 head = Head();
        const bool inland = Time::Now() < inlandUntil;
        const Food* food = inland ? nullptr : Target();
        // With no fruit in sight the snake makes for the island's middle, and once there runs on, looking.
        Vector3 heading = Flattened(scripted.Root().Forward());
        if (food)
            heading = Normalized(Flattened(food->Object().Position()) - head);
        else if (Length(head) > skill.sightRadius || inland)
            heading = Normalized(-head);
        if (!inland)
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
    std::optional<Vector3> stallLookedFrom;
    double nextStallLook = 0;
    double inlandUntil = 0;
    // Only compared, never followed: a fruit given up in this level.
    std::set<const Food*> givenUp;
    // Its own, so that the level's draws are the game's alone.
    std::minstd_rand aim{7};
};

} // namespace Zorvek::Tests
