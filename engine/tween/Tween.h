// Tweens: values that move by themselves. A tween is bound to a target, dies with it, and runs on while it is hidden.
//
//     Tweens::Scale(crown, 1, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Crown::Sparkle});
#pragma once

#include "engine/core/InplaceFunction.h"
#include "engine/core/Signal.h"
#include "engine/math/Ease.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace Engine {

struct TweenState;

enum class Loop { Restart, BackAndForth };
constexpr int Forever = -1;

// A handle, harmless once its tween has ended. Unless told otherwise a tween eases out-quad, in scaled time.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    // The start value is read when the delay ends. A delay before the first move is waited once, however many
    // loops follow.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween InRealTime(bool real = true) const;
    Tween OnComplete(Action<> callback) const;

    // Makes a sequence: `next`, just created, plays after all that is in this tween so far and reads its start value
    // then. Gives this tween, whose loops, clock, target and completion now stand for the whole sequence. A part whose
    // own target has gone lets its time pass and shows nothing.
    Tween Then(Tween next) const;

    bool IsRunning() const;
    // Leaves the value where it is and runs no callback.
    void Kill() const;

private:
    std::weak_ptr<TweenState> state;
};

namespace Tweens {

// Applies the eased progress of a tween. It is made when the tween starts, often in a frame that makes nothing
// else, so it is kept without allocating.
using Apply = InplaceFunction<void(float)>;

// The general form. `begin` is called once, when the delay ends, and gives the function that applies the eased
// progress.
Tween Animate(const Tracked& target, float seconds, std::function<Apply()> begin);

// From what `get` gives when the delay ends to `end`.
template <class T, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, T end, float seconds) {
    return Animate(target, seconds, [get, set = std::move(set), end]() mutable -> Apply {
        return
            [start = T(get()), set = std::move(set), end](float t) { set(t == 1 ? end : start + (end - start) * t); };
    });
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(SceneObject& object, Vector3 position, float seconds);
Tween MoveY(SceneObject& object, float y, float seconds);
Tween LocalMove(SceneObject& object, Vector3 position, float seconds);
Tween LocalMoveX(SceneObject& object, float x, float seconds);
Tween LocalMoveY(SceneObject& object, float y, float seconds);
Tween LocalMoveZ(SceneObject& object, float z, float seconds);
// One hop to `position` that rises `height` above the straight line.
Tween Jump(SceneObject& object, Vector3 position, float height, float seconds);

Tween Scale(SceneObject& object, Vector3 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);
Tween ScaleX(SceneObject& object, float scale, float seconds);
Tween ScaleY(SceneObject& object, float scale, float seconds);

// The tweens of an object are not those of its components: each is a target of its own.
void Kill(const Tracked& target);
// Kill of each object still there, in one look through the tweens: a snake's bones go together when it dies.
void Kill(std::span<const Ref<SceneObject>> targets);
void KillAll();

// For the frame loop.
void Update();

} // namespace Tweens

} // namespace Engine
