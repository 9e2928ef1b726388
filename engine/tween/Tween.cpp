/*
 * Changes values over time, advancing a shared list of states once per Update, while Tween handles
 * refer to those states weakly. Animate makes a state with one part, and Then moves another
 * tween's parts to the end of it. A part's begin reads the starting value when its delay ends and
 * gives back the function that shows each step. Killing a tween just marks its state, so callbacks
 * can do it while the list is being walked; Update takes ended states off afterwards.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/ScratchList.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// One part of a sequence: a delay, then a move over `seconds`.
struct TweenPart {
    // What this part moves. In a sequence it may differ from the sequence's own target, and outlive it or not.
    Lifetime target;
    float delay = 0;
    float seconds = 0;
    Ease ease = Ease::OutQuad;
    // Run when the part's turn comes and not when the tween is made, so a later part of a sequence
    // starts from where the earlier ones left the object.
    std::function<Tweens::Apply()> begin;
    Tweens::Apply apply; // set when the delay first ends
    // The eased share last given to apply; an equal one is not applied again, as when the time is
    // already past this part.
    float lastShown = -1;
};

struct TweenState {
    // The whole tween ends with this target, while the death of a single part's target just leaves
    // that part blank.
    Lifetime target;
    std::vector<TweenPart> parts;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool real = false;
    Action<> onComplete;
    double elapsed = 0;
    std::uint64_t madeInFrame = 0;
    bool isOver = false;

    float PassLength() const {
        float length = 0;
        for (const TweenPart& part : parts)
            length += part.delay + part.seconds;
        return length;
    }

    // Shows the pass at `time` seconds into it, beginning the parts whose delays have just ended. A pass that goes
    // back is shown by running its time backwards, which also plays each part's easing in reverse.
    void ShowPass(float time) {
        float partStart = 0;
        for (TweenPart& part : parts) {
            partStart += part.delay;
            // A part that has begun is shown even before its start: progress is then held at 0,
            // which puts it back when a pass restarts or runs backwards.
            if (time < partStart && !part.apply)
                break;
            if (!part.target.IsAlive()) {
                partStart += part.seconds; // its time passes with nothing to show
                continue;
            }
            if (!part.apply) {
                part.apply = part.begin();
                if (!target.IsAlive() || isOver)
                    return; // the start itself ended the tween
            }
            // A part from second 1 lasting 2 is halfway at second 2. One that takes no time goes
            // straight to its end.
            const float progress = part.seconds > 0 ? Clamp01((time - partStart) / part.seconds) : 1.0f;
            const float shown = Eased(part.ease, progress);
            if (shown != part.lastShown) {
                part.lastShown = shown;
                part.apply(shown);
            }
            partStart += part.seconds;
        }
    }

    // Gives true when the tween has run its course. The first part's delay is waited once, before the first pass:
    // the loops repeat what comes after it.
    bool Advance(double seconds) {
        elapsed += seconds;
        const float lead = parts.front().delay;
        if (elapsed < lead) {
            ShowPass(static_cast<float>(elapsed));
            return false;
        }
        const float length = PassLength() - lead;
        const double end = static_cast<double>(length) * loops;
        const double sinceLead = elapsed - lead;
        const bool finished = loops != Forever && sinceLead >= end;
        const double at = finished ? end : sinceLead;
        // With passes of 2 seconds, 3 seconds after the lead is pass 1, 1 second in. Three loops
        // end at 6, which divides into pass 3 at 0 and is put right below to pass 2 at 2.
        double pass = length > 0 ? std::floor(at / length) : 0;
        double into = at - pass * length;
        if (finished && pass > 0) {
            // The end of the last pass, not the start of one past it.
            pass -= 1;
            into = length;
        }
        // Passes count from 0, so the odd ones go back, and an even number of loops ends where the
        // tween began.
        const bool backwards = loop == Loop::BackAndForth && static_cast<long long>(pass) % 2 == 1;
        // An endless tween of no length would otherwise carry all the time since the lead into the
        // pass.
        if (length <= 0)
            into = 0;
        ShowPass(lead + static_cast<float>(backwards ? length - into : into));
        return finished;
    }
};

namespace {

// Owns the states. Handles lock a weak pointer, so once a state is taken off this list they do
// nothing.
std::vector<std::shared_ptr<TweenState>> tweens;

} // namespace

// The handle.

namespace {

// Gives the same handle back so that calls can be chained; on a tween that is over the change is
// skipped.
template <class Change>
Tween Changed(const Tween& tween, const std::weak_ptr<TweenState>& state, Change change) {
    if (const auto found = state.lock(); found && !found->isOver)
        change(*found);
    return tween;
}

} // namespace

// Acts on the last part, so after Then it sets the ease of what was added and not of the first
// move. SetDelay works the same way.
Tween Tween::SetEase(Ease ease) const {
    return Changed(*this, state, [ease](TweenState& found) { found.parts.back().ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Changed(*this, state, [seconds](TweenState& found) { found.parts.back().delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return Changed(*this, state, [count, loop](TweenState& found) {
        found.loops = count == Forever ? Forever : std::max(count, 1);
        found.loop = loop;
    });
}

Tween Tween::InRealTime(bool real) const {
    return Changed(*this, state, [real](TweenState& found) { found.real = real; });
}

Tween Tween::OnComplete(Action<> callback) const {
    return Changed(*this, state, [&callback](TweenState& found) { found.onComplete = std::move(callback); });
}

Tween Tween::Then(Tween next) const {
    const auto following = next.state.lock();
    // Joining a tween to itself is refused, since its list of parts would grow while being walked.
    if (!following || following->isOver || following == state.lock())
        return *this;
    return Changed(*this, state, [&following](TweenState& found) {
        // Only the parts come over; the loops, clock and completion stay those of this tween. The
        // other is then marked over so that Update does not run it as well. If this tween has
        // already ended, the other is left to run by itself.
        for (TweenPart& part : following->parts)
            found.parts.push_back(std::move(part));
        following->isOver = true;
    });
}

bool Tween::IsRunning() const {
    const auto found = state.lock();
    return found && !found->isOver && found->target.IsAlive();
}

void Tween::Kill() const {
    // Leaves the target where it is, and Update then skips the completion callback.
    if (const auto found = state.lock())
        found->isOver = true;
}

// Making tweens.

namespace Tweens {

Tween Animate(const Tracked& target, float seconds, std::function<Apply()> begin) {
    auto state = std::make_shared<TweenState>();
    state->target = target.Life();
    // `begin` is kept for ShowPass to call. A negative time counts as none.
    state->parts.push_back({.target = target.Life(), .seconds = std::max(seconds, 0.0f), .begin = std::move(begin)});
    state->madeInFrame = Time::FrameCount();
    tweens.push_back(state);
    return Tween(state);
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Animate(target, seconds, [from, to, set = std::move(set)]() mutable -> Apply {
        // The last step gives `to` itself, as the sum could miss it by rounding. `set` can be
        // moved out because a part begins once.
        return [from, to, set = std::move(set)](float t) { set(t == 1 ? to : from + (to - from) * t); };
    });
}

Tween Move(SceneObject& object, Vector3 position, float seconds) {
    // The lambdas hold a bare pointer to the object; ShowPass checks that the target is alive
    // before it calls them.
    return To(
        object, [o = &object] { return o->Position(); }, [o = &object](Vector3 p) { o->SetPosition(p); }, position,
        seconds);
}

Tween MoveY(SceneObject& object, float y, float seconds) {
    return To(
        object, [o = &object] { return o->Position().y; },
        [o = &object](float value) {
            // The other two axes are read afresh at each step, so something else can move them
            // meanwhile.
            o->SetPosition({o->Position().x, value, o->Position().z});
        },
        y, seconds);
}

Tween LocalMove(SceneObject& object, Vector3 position, float seconds) {
    return To(
        object, [o = &object] { return o->LocalPosition(); }, [o = &object](Vector3 p) { o->SetLocalPosition(p); },
        position, seconds);
}

namespace {

// Moves one axis of a local vector of the object: the position or the scale.
Tween LocalAxis(SceneObject& object, int axis, float value, float seconds, Vector3 (SceneObject::*get)() const,
                SceneObject& (SceneObject::*set)(Vector3)) {
    return To(
        object, [=, o = &object] { return (o->*get)()[axis]; },
        [=, o = &object](float now) {
            Vector3 vector = (o->*get)();
            vector[axis] = now;
            (o->*set)(vector);
        },
        value, seconds);
}

} // namespace

Tween LocalMoveX(SceneObject& object, float x, float seconds) {
    return LocalAxis(object, 0, x, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween LocalMoveY(SceneObject& object, float y, float seconds) {
    return LocalAxis(object, 1, y, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween LocalMoveZ(SceneObject& object, float z, float seconds) {
    return LocalAxis(object, 2, z, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween Jump(SceneObject& object, Vector3 position, float height, float seconds) {
    return Animate(object, seconds, [o = &object, position, height]() -> Apply {
        return [o, position, height, start = o->Position()](float t) {
            // A parabola over the straight line, at its highest halfway.
            const Vector3 along = t == 1 ? position : start + (position - start) * t;
            // The added height is zero at both ends and `height` at t = 0.5; for a height of 2 it
            // is 1.5 at t = 0.25.
            o->SetPosition(along + World::Up * (4 * height * t * (1 - t)));
        };
    });
}

Tween Scale(SceneObject& object, Vector3 scale, float seconds) {
    return To(
        object, [o = &object] { return o->LocalScale(); }, [o = &object](Vector3 value) { o->SetLocalScale(value); },
        scale, seconds);
}

Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vector3(scale), seconds);
}

Tween ScaleX(SceneObject& object, float scale, float seconds) {
    // The cast picks the overload that takes a Vector3.
    return LocalAxis(object, 0, scale, seconds, &SceneObject::LocalScale,
                     static_cast<SceneObject& (SceneObject::*)(Vector3)>(&SceneObject::SetLocalScale));
}

Tween ScaleY(SceneObject& object, float scale, float seconds) {
    return LocalAxis(object, 1, scale, seconds, &SceneObject::LocalScale,
                     static_cast<SceneObject& (SceneObject::*)(Vector3)>(&SceneObject::SetLocalScale));
}

void Kill(const Tracked& target) {
    const Lifetime life = target.Life();
    // Matches the tween's own target, not those of the parts it took over through Then.
    for (const auto& tween : tweens) {
        if (tween->target == life)
            tween->isOver = true;
    }
}

void Kill(std::span<const Ref<SceneObject>> targets) {
    // The lifetimes are gathered first, so the tweens are walked once however many targets there
    // are. References to objects that are gone are left out.
    ScratchList<Lifetime> lives;
    for (const Ref<SceneObject>& target : targets) {
        if (const SceneObject* object = target.Get())
            lives->push_back(object->Life());
    }
    if (lives->empty())
        return;
    for (const auto& tween : tweens) {
        if (std::ranges::find(*lives, tween->target) != lives->end())
            tween->isOver = true;
    }
}

void KillAll() {
    for (const auto& tween : tweens)
        tween->isOver = true;
}

void Update() {
    // Tweens made during this update, by a callback, wait for the next one.
    const std::size_t count = tweens.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A copy and not a reference, since a callback may make a tween, and the list may then
        // move in memory.
        const std::shared_ptr<TweenState> tween = tweens[index];
        // A tween made earlier in this frame also waits, so the time before it existed is not
        // counted.
        if (tween->isOver || !tween->target.IsAlive() || tween->madeInFrame == Time::FrameCount())
            continue;
        bool finished = false;
        Log::Guarded("a tween", [&] { finished = tween->Advance(tween->real ? Time::RealDelta() : Time::Delta()); });
        // The last step may itself have killed the tween or destroyed its target, and then there
        // is no completion.
        if (finished && !tween->isOver && tween->target.IsAlive()) {
            // Marked before the callback runs, so that inside it the handle already reads as not
            // running.
            tween->isOver = true;
            Log::Guarded("a tween's completion", [&] { tween->onComplete(); });
        }
    }
    // Taken off only after the walk, so that the indices above stay true.
    std::erase_if(tweens, [](const auto& tween) { return tween->isOver || !tween->target.IsAlive(); });
}

} // namespace Tweens

} // namespace Engine
