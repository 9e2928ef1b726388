/*
 * Runs coroutines that belong to a Behaviour, from one shared list of runs. Enlist adds a run and
 * RunFirstPart carries it to its first wait; after that ResumeInFrame and ResumeAfterStep go
 * through the list and resume what is due. A wait writes what it waits for into the RoutineRun and
 * suspends, which gives control back to Resume. A routine awaited inside another shares its run,
 * and `current` names the innermost one. Nothing is locked, so all of this has to happen on one
 * thread.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <vector>

namespace Engine {

namespace {

// Clocks are doubles summed from floats: a wait due within this many seconds of now is due now.
constexpr double DueSlack = 1e-6;

std::uint64_t stepCount = 0;

} // namespace

// One started routine: the outermost frame, the innermost one that waits, and what it waits for.
struct RoutineRun {
    Ref<Behaviour> owner;
    std::optional<Routine> routine;
    std::coroutine_handle<> current;

    Wait::Kind waitKind = Wait::Kind::Frame;
    std::uint64_t mark = 0; // the frame or step in which the wait began
    double due = 0;
    std::function<bool()> test;
    // While resumed from a timed wait, the moment that wait was due: a timed wait that follows starts from there.
    std::optional<double> timedBase;

    bool isRunning = false;
    bool stopIsDue = false;

    bool IsFinished() const { return !routine; }

    static std::shared_ptr<RoutineRun> Of(const RoutineHandle& handle) { return handle.run.lock(); }

    static std::shared_ptr<RoutineRun> Make(Behaviour& owner, Routine routine) {
        auto run = std::make_shared<RoutineRun>();
        run->owner = owner;
        // The frame is read before `routine` is moved from. A plain pointer is enough, since the
        // run owns the routine and so outlives its frame.
        routine.frame.promise().run = run.get();
        run->current = routine.frame;
        run->routine.emplace(std::move(routine));
        return run;
    }

    // Destroying the outermost frame destroys what it holds, including an inner routine it awaits.
    // The frame has to be suspended for that. Clearing the test lets go of what it captured.
    void Finish() {
        routine.reset();
        test = nullptr;
    }

    void Resume() {
        isRunning = true;
        // Comes back when the routine reaches its next wait or ends.
        current.resume();
        isRunning = false;
        timedBase.reset();
        const auto& promise = routine->frame.promise();
        if (routine->frame.done() && promise.error) {
            Log::Guarded(owner ? owner->Object().Name() : "a routine", [&] { std::rethrow_exception(promise.error); });
        }
        if (routine->frame.done() || stopIsDue)
            Finish();
    }

    bool IsDueInFrame() const {
        switch (waitKind) {
        case Wait::Kind::Frame:
            return Time::FrameCount() > mark;
        case Wait::Kind::Step:
            return false;
        case Wait::Kind::Seconds:
            return Time::Now() >= due - DueSlack;
        case Wait::Kind::RealSeconds:
            return Time::RealNow() >= due - DueSlack;
        case Wait::Kind::Condition:
            // The frame is compared first, so the test is not called in the frame where the wait
            // began.
            return Time::FrameCount() > mark && test();
        }
        return false;
    }
};

namespace {

std::vector<std::shared_ptr<RoutineRun>> runs;

// Resumes, in the order they were started, the runs that `isDue` picks. Runs started meanwhile wait for the next call.
template <class IsDue>
void ResumeWhere(IsDue isDue) {
    // Resumed code may enlist new runs and so move the vector's storage: hence the fixed count,
    // the index and the copied pointer. Finished runs are erased after the loop, so that its
    // indexes do not shift.
    const std::size_t count = runs.size();
    for (std::size_t index = 0; index < count; ++index) {
        const std::shared_ptr<RoutineRun> run = runs[index];
        if (run->IsFinished() || run->isRunning)
            continue;
        if (!run->owner || !run->owner->IsLive()) {
            run->Finish();
            continue;
        }
        bool due = false;
        Log::Guarded(run->owner->Object().Name(), [&] { due = isDue(*run); });
        if (!due)
            continue;
        // A wait due at 1.000 but resumed at 1.016 passes on 1.000, so half a second more ends at
        // 1.500 and not at 1.516. Frame delays do not add up.
        if (run->waitKind == Wait::Kind::Seconds || run->waitKind == Wait::Kind::RealSeconds)
            run->timedBase = run->due;
        run->Resume();
    }
    std::erase_if(runs, [](const auto& run) { return run->IsFinished(); });
}

// Holds only a weak pointer, so waiting does not keep the other run alive. If that run is over
// already, there is no wait at all.
Routine AwaitRun(std::weak_ptr<RoutineRun> other) {
    const auto isOver = [other] {
        const auto run = other.lock();
        return !run || run->IsFinished();
    };
    if (!isOver())
        co_await Until(isOver);
}

RoutineRun& RunOf(Routine::Frame frame) {
    return *frame.promise().run;
}

} // namespace

// The routine.

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

// The inner frame takes the caller's run, so its waits are recorded there. Returning its handle
// starts it at once, without nesting another call to resume.
std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame.promise().caller = caller;
    frame.promise().run = caller.promise().run;
    RunOf(caller).current = frame;
    return frame;
}

// Makes the caller the innermost routine again; an error from the inner one comes out at the
// caller's co_await.
void Routine::await_resume() const {
    RoutineRun& run = *frame.promise().run;
    run.current = frame.promise().caller;
    if (frame.promise().error)
        std::rethrow_exception(frame.promise().error);
}

// Waits.

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineRun& run = RunOf(frame);
    run.current = frame;
    run.waitKind = kind;
    switch (kind) {
    case Kind::Frame:
    case Kind::Condition:
        run.mark = Time::FrameCount();
        break;
    case Kind::Step:
        run.mark = stepCount;
        break;
    case Kind::Seconds:
        run.due = run.timedBase.value_or(Time::Now()) + seconds;
        break;
    case Kind::RealSeconds:
        run.due = run.timedBase.value_or(Time::RealNow()) + seconds;
        break;
    }
    run.timedBase.reset();
}

void Until::await_suspend(Routine::Frame frame) const {
    // Wait records the kind, the frame and the mark; the run then gets its own copy of the test.
    Wait{Wait::Kind::Condition}.await_suspend(frame);
    RunOf(frame).test = test;
}

// Handles.

bool RoutineHandle::IsRunning() const {
    const auto found = run.lock();
    // A finished run can stay in `runs` until the next sweep, so finding it is not enough.
    return found && !found->IsFinished();
}

void RoutineHandle::Stop() const {
    const auto found = run.lock();
    if (!found || found->IsFinished())
        return;
    // A running frame cannot be destroyed. A routine that stops itself goes on to its next wait or
    // its end, and Resume finishes it there.
    if (found->isRunning)
        found->stopIsDue = true;
    else
        found->Finish();
}

Routine RoutineHandle::operator co_await() const {
    return AwaitRun(run);
}

// The frame loop.

namespace Routines {

RoutineHandle Enlist(Behaviour& owner, Routine routine) {
    auto run = RoutineRun::Make(owner, std::move(routine));
    runs.push_back(run);
    return RoutineHandle(run);
}

void RunFirstPart(const RoutineHandle& handle) {
    const auto run = RoutineRun::Of(handle);
    // Resumes without asking what the run waits for, so this is for a run just enlisted.
    if (run && !run->IsFinished())
        run->Resume();
}

void ResumeAfterStep() {
    // Counted before the sweep: a wait marked 4 is due at step 5, while one that begins during
    // this sweep is marked 5 and stays for the next step.
    ++stepCount;
    ResumeWhere([](const RoutineRun& run) { return run.waitKind == Wait::Kind::Step && run.mark < stepCount; });
}

void ResumeInFrame() {
    ResumeWhere([](const RoutineRun& run) { return run.IsDueInFrame(); });
}

} // namespace Routines

} // namespace Engine
