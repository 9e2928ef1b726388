/*
 * Runs the engine on a simulated phone and checks when callbacks handed to MainThread run,
 * stepping frames by hand.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Time.h"
#include "tests/support/Phone.h"

#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

TEST(MainThread, RunsPostedCallbacksAtTheStartOfALaterFrameInOrder) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        static std::vector<std::string> ran;
        MainThread::Post([] {
            ran.push_back("first");
            MainThread::Post([] { ran.push_back("posted while running"); });
        });
        // Joined at once, so the worker's post has a fixed place between the first callback and
        // the broken one.
        std::thread([] { MainThread::Post([] { ran.push_back("from a worker"); }); }).join();
        MainThread::Post([] { throw std::runtime_error("a broken callback"); });
        MainThread::Post([] { ran.push_back("after the broken one"); });
        app.ExpectError("a broken callback");
        EXPECT_THAT(ran, IsEmpty());

        app.Step();
        // The exception is reported but does not stop the callbacks behind it, and what was posted
        // while running waits for the next step.
        EXPECT_THAT(ran, ElementsAre("first", "from a worker", "after the broken one"));
        app.Step();
        EXPECT_EQ(ran.back(), "posted while running");
    });
}

TEST(MainThread, RunsADelayedCallbackOnceItsRealTimeHasCome) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        app.Step();
        static double ranAt = -1;
        const double postedAt = Time::RealNow();
        // With scaled time stopped, only real time can bring the callback due.
        Time::SetScale(0);
        MainThread::PostAfter(0.5f, [] { ranAt = Time::RealNow(); });
        app.Run(0.45f);
        EXPECT_EQ(ranAt, -1);
        app.Run(0.1f);
        // Callbacks run at the start of a frame, so this one may be up to a sixtieth of a second
        // late.
        EXPECT_NEAR(ranAt - postedAt, 0.5, 1.0 / 60 + 1e-6);
    });
}

} // namespace
} // namespace Engine
