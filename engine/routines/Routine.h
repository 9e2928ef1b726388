// Routines: functions that run over several frames. Inside one, `co_await` a wait below, another routine, or the
// handle of a routine that runs elsewhere.
//
// A routine outlives the call that made it: take its arguments by value, and never write one as a capturing lambda.
// Give Until a lambda that has a name: this compiler destroys the captures of a lambda written inside a co_await
// expression twice.
#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Behaviour;
struct RoutineRun;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : frame(frame) {}
    Frame frame;
};

// What a routine is waiting for.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, Step, Seconds, RealSeconds, Condition };

    Kind kind;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}

// Resumes at the end of the next physics step, after its contacts.
inline Wait PhysicsStep() {
    return {Wait::Kind::Step};
}

// A timed wait that follows another on the same clock starts where that one was due, so a chain of them does not
// drift. One that follows a wait on the other clock starts now.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

// Tests once a frame, the first time in the next frame.
class [[nodiscard]] Until {
public:
    template <std::predicate Test>
    explicit Until(Test test) : test(std::move(test)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    std::function<bool()> test;
};

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    // A routine that is stopped from within itself runs on to its next wait.
    void Stop() const;
    Routine operator co_await() const;

private:
    friend struct RoutineRun;
    std::weak_ptr<RoutineRun> run;
};

// For Behaviour and the frame loop.
namespace Routines {
RoutineHandle Enlist(Behaviour& owner, Routine routine);
void RunFirstPart(const RoutineHandle& handle);
void ResumeAfterStep();
void ResumeInFrame();
} // namespace Routines

} // namespace Engine
