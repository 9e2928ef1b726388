/*
 * Runs coroutines on a scene object frame by frame and checks when they resume, end and free their
 * frames. Runner holds the sample routines, which leave their traces in its journal or its resumed
 * count. A test starts one with StartRoutine, moves time on with RunFrame or FramesUntilDone, then
 * compares the traces and asks the handle whether it still runs. The time scale is shared by all
 * tests, so the fixture puts it back to 1.
 */
#include "engine/routines/Routine.h"
#include "tests/engine/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Journal = std::vector<std::string>;

// Writes down its own end, so a test can see that a routine's frame was freed and when.
struct Guard {
    // The journal is held by reference and must outlive the routine's frame.
    Journal& journal;
    std::string name;
    ~Guard() { journal.push_back(name + " freed"); }
};

class Runner : public Behaviour {
public:
    Journal journal;
    int resumed = 0;
    RoutineHandle watchdog;
    // Counts the starts of Watchdog, so that each run can tell which one it is.
    int checks = 0;

    // The wait is a parameter by value, so it lives in the coroutine's frame and can be awaited
    // again on each pass.
    Routine Waiting(Wait wait, int times) {
        for (int count = 0; count < times; ++count) {
            co_await wait;
            ++resumed;
        }
    }

    // Counts the frames that the second wait takes.
    Routine TwoWaits(Wait first, Wait second) {
        co_await first;
        // Read as soon as the first wait ends, so the frames spent on that one are not counted.
        const std::uint64_t start = Time::FrameCount();
        co_await second;
        resumed = static_cast<int>(Time::FrameCount() - start);
    }

    // Takes the name by value: a reference could dangle once the routine resumes in a later frame.
    Routine Noting(std::string name) {
        journal.push_back(name + " begins");
        co_await NextFrame();
        journal.push_back(name + " after a frame");
        co_await NextFrame();
        journal.push_back(name + " ends");
    }

    Routine Child(std::string name) {
        // A local of the coroutine, so it is destroyed with the body's scope or when a suspended
        // frame is freed.
        const Guard guard{journal, name};
        journal.push_back(name + " runs");
        co_await NextFrame();
        journal.push_back(name + " done");
    }

    Routine Parent() {
        const Guard guard{journal, "parent"};
        // The child runs at once up to its own first wait, within the call that started the
        // parent. Its frame is freed before the parent's next line.
        co_await Child("child");
        journal.push_back("parent after child");
        co_await NextFrame();
        journal.push_back("parent ends");
    }

    Routine Failing() {
        // Waiting first makes the exception arise in a later frame, and not inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }

    Routine Catching() {
        try {
            // The exception thrown in the awaited routine comes out of this co_await, so an
            // ordinary catch handles it.
            co_await Failing();
        } catch (const std::runtime_error& error) {
            journal.push_back(std::string("caught ") + error.what());
        }
    }

    Routine AwaitingHandle(RoutineHandle other) {
        co_await other;
        journal.push_back("other is over");
    }

    // As a rival's watchdog does: the third check restarts the watchdog from inside this very routine.
    Routine Watchdog() {
        const Guard guard{journal, "watchdog"};
        // Kept as a local because checks goes up to 2 during Restart, while the first run still
        // has to see itself as 1.
        const int generation = ++checks;
        journal.push_back("watch " + std::to_string(generation));
        co_await Seconds(0.1f);
        if (generation == 1) {
            // Stops the routine that is executing this line. Its frame stays valid until the next
            // wait, so the code below still runs.
            Restart();
            journal.push_back("on after restart");
            co_await Child("nested"); // runs on into this call, up to the next wait
            journal.push_back("never");
        }
        co_await Seconds(0.1f);
        journal.push_back("second watch ends");
    }

    void Restart() {
        watchdog.Stop();
        // The new Watchdog runs to its first wait before the handle is assigned, hence "watch 2"
        // comes ahead of "on after restart".
        watchdog = StartRoutine(Watchdog());
    }

    Routine HidingItself() {
        const Guard guard{journal, "hider"};
        // Hiding the object stops its routines, this one included, yet it runs on to the wait
        // below and is freed there.
        Object().Hide();
        journal.push_back("on after hiding");
        co_await NextFrame();
        journal.push_back("never");
    }
};

class Routines : public CoreTest {
protected:
    ~Routines() override {
        // Destroys the scene, and any routines left in it, while the rest of the fixture is still
        // whole.
        root.reset();
        Time::SetScale(1);
    }

    // Runs frames until the handle is done, up to a limit; gives the number of frames.
    int FramesUntilDone(const RoutineHandle& handle, double frameSeconds = Time::Step, int limit = 100000) {
        int frames = 0;
        // The limit turns a wait that does not end into a wrong frame count instead of a hanging
        // test. A handle already done gives 0.
        while (handle.IsRunning() && frames < limit) {
            RunFrame(frameSeconds);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("Root");
    // Refers into the tree that root owns, so it has to be declared after root.
    Runner& runner = root->AddChild("Runner").Add<Runner>();
};

TEST_F(Routines, RunAtOnceUpToTheirFirstWaitAndOnInTheOrderStarted) {
    runner.StartRoutine(runner.Noting("first"));
    runner.StartRoutine(runner.Noting("second"));
    EXPECT_THAT(runner.journal, ElementsAre("first begins", "second begins"));
    RunFrame();
    RunFrame();
    // Both routines are over after two frames; the third shows that nothing more is written.
    RunFrame();
    EXPECT_THAT(runner.journal, ElementsAre("first begins", "second begins", "first after a frame",
                                            "second after a frame", "first ends", "second ends"));
}

TEST_F(Routines, EachWaitEndsWhenItShould) {
    struct Case {
        const char* name;
        Wait wait;
        float scale;
        double frame;
        int frames; // until the wait has ended three times
    };
    // Three waits of 0.5 s make 1.5 s, which is 90 frames of a sixtieth of a second, or 180 at
    // half speed. With two physics steps a frame, the first frame ends two waits and the second
    // frame the third, hence 2.
    const Case cases[] = {
        {"next frame", NextFrame(), 1, Time::Step, 3},
        {"next frame, time stopped", NextFrame(), 0, Time::Step, 3},
        {"physics step, one a frame", PhysicsStep(), 1, Time::Step, 3},
        {"physics step, two a frame", PhysicsStep(), 1, 2 * Time::Step, 2},
        {"seconds", Seconds(0.5f), 1, Time::Step, 90},
        {"seconds, half speed", Seconds(0.5f), 0.5f, Time::Step, 180},
        {"real seconds, time stopped", RealSeconds(0.5f), 0, Time::Step, 90},
        {"real seconds, double speed", RealSeconds(0.5f), 2, Time::Step, 90},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Time::SetScale(each.scale);
        runner.resumed = 0;
        const RoutineHandle handle = runner.StartRoutine(runner.Waiting(each.wait, 3));
        // Even a wait for the next frame does not end within the starting call.
        EXPECT_EQ(runner.resumed, 0);
        EXPECT_EQ(FramesUntilDone(handle, each.frame, 1000), each.frames);
        EXPECT_EQ(runner.resumed, 3);
    }

    // Scaled waits stand still while time does.
    Time::SetScale(0);
    const RoutineHandle frozen = runner.StartRoutine(runner.Waiting(Seconds(0.01f), 1));
    const RoutineHandle stepping = runner.StartRoutine(runner.Waiting(PhysicsStep(), 1));
    for (int frame = 0; frame < 100; ++frame)
        RunFrame();
    EXPECT_TRUE(frozen.IsRunning());
    EXPECT_TRUE(stepping.IsRunning());
    Time::SetScale(1);
    // One frame is enough: a sixtieth of a second is longer than 0.01 s and brings one physics
    // step.
    RunFrame();
    EXPECT_FALSE(frozen.IsRunning());
    EXPECT_FALSE(stepping.IsRunning());
}

TEST_F(Routines, NinetyWaitsOfASecondTakeNinetySeconds) {
    // Frames that snap to whole steps, and frames that do not: either way a chain of waits does not drift.
    for (const double frame : {1.0 / 60, 1.0 / 30, 0.021, 0.07}) {
        SCOPED_TRACE(frame);
        const double start = Time::Now();
        const RoutineHandle handle = runner.StartRoutine(runner.Waiting(Seconds(1), 90));
        FramesUntilDone(handle, frame);
        const double taken = Time::Now() - start;
        // The small tolerance leaves room for rounding in the summed frame times.
        EXPECT_GE(taken, 90 - 1e-4);
        EXPECT_LT(taken, 90 + frame);
    }
}

TEST_F(Routines, TimedWaitsInARowKeepToTheirOwnClocks) {
    // Let real time run ahead of scaled time, as a pause does.
    Time::SetScale(0);
    // 120 frames put real time two seconds ahead, so a wait measured from the wrong clock would
    // end far too early or too late.
    for (int frame = 0; frame < 120; ++frame)
        RunFrame();
    Time::SetScale(1);
    struct Case {
        const char* name;
        Wait first, second;
    };
    for (const Case& each : {Case{"real, then scaled", RealSeconds(0.5f), Seconds(0.5f)},
                             Case{"scaled, then real", Seconds(0.5f), RealSeconds(0.5f)},
                             Case{"scaled, then scaled", Seconds(0.5f), Seconds(0.5f)}}) {
        SCOPED_TRACE(each.name);
        runner.resumed = 0;
        FramesUntilDone(runner.StartRoutine(runner.TwoWaits(each.first, each.second)), Time::Step, 1000);
        // Half a second is 30 frames, whichever clock the wait before it used.
        EXPECT_EQ(runner.resumed, 30);
    }
}

TEST_F(Routines, UntilTestsOnceAFrameFromTheNextOne) {
    int tests = 0;
    bool ready = false;
    // The lambda takes references as parameters and captures nothing: the closure is a temporary
    // that dies with this statement, while the coroutine's frame lives on and would be left with
    // dangling captures.
    const RoutineHandle handle = runner.StartRoutine([](int& tests, bool& ready) -> Routine {
        co_await Until([&] {
            ++tests;
            return ready;
        });
    }(tests, ready));
    EXPECT_EQ(tests, 0);
    RunFrame();
    RunFrame();
    EXPECT_EQ(tests, 2);
    ready = true;
    RunFrame();
    EXPECT_EQ(tests, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ARoutineMayAwaitAnother) {
    const RoutineHandle parent = runner.StartRoutine(runner.Parent());
    EXPECT_THAT(runner.journal, ElementsAre("child runs"));
    FramesUntilDone(parent);
    EXPECT_THAT(runner.journal, ElementsAre("child runs", "child done", "child freed", "parent after child",
                                            "parent ends", "parent freed"));

    // A started routine, by its handle: the waiting one goes on once the other has ended.
    runner.journal.clear();
    const RoutineHandle noting = runner.StartRoutine(runner.Noting("other"));
    const RoutineHandle waiting = runner.StartRoutine(runner.AwaitingHandle(noting));
    // The waiting routine goes on in the same frame in which the other ends, so no third frame is
    // needed.
    EXPECT_EQ(FramesUntilDone(waiting), 2);
    EXPECT_THAT(runner.journal, ElementsAre("other begins", "other after a frame", "other ends", "other is over"));
    runner.journal.clear();
    runner.StartRoutine(runner.AwaitingHandle(noting)); // already over: on at once
    // An empty handle counts as a routine that is already over.
    runner.StartRoutine(runner.AwaitingHandle(RoutineHandle()));
    EXPECT_THAT(runner.journal, ElementsAre("other is over", "other is over"));
}

TEST_F(Routines, AnExceptionReachesTheAwaitingRoutineOrTheLog) {
    runner.StartRoutine(runner.Catching());
    const RoutineHandle failing = runner.StartRoutine(runner.Failing());
    // Needs two frames, so after one it must still be running, whatever happened to the failing
    // routine beside it.
    const RoutineHandle going = runner.StartRoutine(runner.Waiting(NextFrame(), 2));
    RunFrame();
    EXPECT_THAT(runner.journal, ElementsAre("caught routine failed"));
    // One error from two exceptions: the one that Catching handled does not reach the log.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors.front(), HasSubstr("Runner"));
    EXPECT_THAT(errors.front(), HasSubstr("routine failed"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(going.IsRunning());
    errors.clear();
}

TEST_F(Routines, StopWhenTheirObjectIsHiddenOrDestroyed) {
    SceneObject& object = runner.Object();
    RoutineHandle handle = runner.StartRoutine(runner.Waiting(NextFrame(), 1000));
    RunFrame();
    object.Hide();
    EXPECT_FALSE(handle.IsRunning());
    object.Show();
    RunFrame();
    // Showing the object again does not revive the routine: the count stays at 1 from the frame
    // before hiding.
    EXPECT_EQ(runner.resumed, 1);
    SceneObject& hidden = root->AddChild("Hidden");
    hidden.Hide();
    // Starting a routine on a hidden object is refused with an exception.
    EXPECT_THROW(hidden.Add<Runner>().StartRoutine(runner.Waiting(NextFrame(), 1)), std::logic_error);

    handle = runner.StartRoutine(runner.Waiting(NextFrame(), 1000));
    runner.StartRoutine(runner.Parent());
    object.Destroy();
    RunFrame(); // it runs until the end of this frame
    EXPECT_FALSE(handle.IsRunning());
    RunFrame();
    EXPECT_EQ(root->Find("Runner"), nullptr);
}

TEST_F(Routines, ARoutineStoppedFromACallItMadeRunsOnToItsNextWaitAndNoFurther) {
    runner.watchdog = runner.StartRoutine(runner.Watchdog());
    // A copy of the first handle, since Restart puts the second run's handle into runner.watchdog.
    const RoutineHandle first = runner.watchdog;
    // The first run is cut off after 0.1 s and the second takes 0.2 s more, about 18 frames, so 60
    // leave ample room.
    for (int frame = 0; frame < 60; ++frame)
        RunFrame();
    // The stopped run gets as far as the wait inside the nested child; then the child's frame goes
    // first and the watchdog's after it. The last two entries belong to the second run, which ends
    // normally.
    EXPECT_THAT(runner.journal, ElementsAre("watch 1", "watch 2", "on after restart", "nested runs", "nested freed",
                                            "watchdog freed", "second watch ends", "watchdog freed"));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(runner.watchdog.IsRunning());

    runner.journal.clear();
    const RoutineHandle hider = runner.StartRoutine(runner.HidingItself());
    // No frame has been run: the routine was started, stopped and freed within StartRoutine.
    EXPECT_THAT(runner.journal, ElementsAre("on after hiding", "hider freed"));
    EXPECT_FALSE(hider.IsRunning());
}

} // namespace
} // namespace Engine::Testing
