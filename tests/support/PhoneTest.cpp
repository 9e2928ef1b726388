/*
 * These tests hold the headless phone to its promises: what survives a launch, which endings fail
 * a test, how scripted touches and keys reach the input, and how objects are found by name.
 * Expectations inside a script run in the launch's process and come back through its report. The
 * table of endings needs launches that fail, so it wraps them in one more child process and
 * examines that child's outcome instead.
 */
#include "tests/support/Phone.h"

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Table.h"
#include "tests/support/ChildProcess.h"

#include <csignal>
#include <cstdlib>

namespace Zorvek::Tests {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(Phone, ALaunchRunsFramesAndOnlyItsClockComesBack) {
    // The script adds to the child's copy of this variable. The parent's copy must still be 0 at
    // the end, which shows that the launch had a process of its own.
    static int framesSeenHere = 0;
    Phone phone;
    const DateTime start = phone.now;
    phone.LaunchEngine([](App& app) {
        const std::uint64_t before = Time::FrameCount();
        app.Run(2);
        framesSeenHere = static_cast<int>(Time::FrameCount() - before);
        // Two seconds make 120 frames, so a frame moves the clock by a sixtieth of a second.
        EXPECT_EQ(framesSeenHere, 120);
        EXPECT_EQ(app.device.LocalTime(), app.device.now);
    });
    EXPECT_EQ(phone.now - start, 2s);
    EXPECT_EQ(framesSeenHere, 0);
}

TEST(Phone, ARestartSeesWhatTheFirstLaunchSaved) {
    Phone phone;
    phone.Launch([](App&) {
        EXPECT_FALSE(Storage::Progress().Has("Coins"));
        // The script asks for no save, so closing the app at the end of the launch must be enough
        // for the 7 to reach the second launch. The other phone has a data folder of its own and
        // must not see it.
        Storage::Progress().Set("Coins", 7);
    });
    phone.Launch([](App&) { EXPECT_EQ(Storage::Progress().Get("Coins", 0), 7); });

    Phone otherPhone;
    otherPhone.Launch([](App&) { EXPECT_FALSE(Storage::Progress().Has("Coins")); });
}

// One row of the table: `passes` is whether the wrapping child should pass, and `reported` is text
// its report must contain. An empty `reported` is found in every report, so passing rows check
// `passes` alone.
struct Ending {
    const char* name;
    Phone::Script script;
    bool passes;
    const char* reported;
};

// The pointer itself is volatile, so the compiler must keep both stores to it in the Leak row.
// Otherwise it could drop the unused allocation, and there would be no leak to find.
int* volatile lostMemory = nullptr;

class PhoneLaunchEnding : public testing::TestWithParam<Ending> {};

// The launch runs inside a child of its own here, so that its failure can be looked at rather than fail this test.
TEST_P(PhoneLaunchEnding, FailsTheTestForWhatGoesWrongInTheLaunch) {
    if (std::string_view(GetParam().name) == "Leak" && !LeaksAreLookedFor())
        GTEST_SKIP() << "only AddressSanitizer's build looks for leaks, and only where nothing has drawn";
    // Two processes deep: the launch forks from this child, its failure is added to this child's
    // test, and that makes this outcome fail. The parameter needs no passing on, as a fork copies
    // the parent's memory.
    const ChildOutcome outcome = RunInChildProcess([] {
        Phone phone;
        phone.LaunchEngine(GetParam().script);
        return std::string();
    });
    EXPECT_EQ(outcome.passed, GetParam().passes) << outcome.report;
    EXPECT_THAT(outcome.report, HasSubstr(GetParam().reported));
}

INSTANTIATE_TEST_SUITE_P(Table, PhoneLaunchEnding,
                         testing::Values(Ending{"Passing", [](App& app) { app.Step(); }, true, ""},
                                         Ending{"FailedExpectation", [](App&) { EXPECT_EQ(6 * 7, 41); }, false,
                                                "Which is: 42"},
                                         Ending{"Crash", [](App&) { std::abort(); }, false, "crashed"},
                                         Ending{"Exception", [](App&) { throw std::runtime_error("no fruit left"); },
                                                false, "uncaught exception: no fruit left"},
                                         Ending{"LoggedError", [](App&) { Log::Error("the snake is lost"); }, false,
                                                "unexpected error logged: the snake is lost"},
                                         Ending{"ExpectedError",
                                                [](App& app) {
                                                    // One message serves both checks: "is lost" excuses
                                                    // it, and "snake" counts it. An expected error is
                                                    // thus still counted as logged.
                                                    app.ExpectError("is lost");
                                                    Log::Error("the snake is lost");
                                                    EXPECT_EQ(app.TimesLogged("snake"), 1);
                                                },
                                                true, ""},
                                         Ending{"Leak",
                                                [](App&) {
                                                    lostMemory = new int[64];
                                                    lostMemory = nullptr;
                                                },
                                                false, "memory leaked"}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST(Phone, ScriptedTouchesArriveAsInputTouches) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        const auto expectOnlyTouch = [](std::int64_t finger, Vector2 position, TouchPhase phase) {
            // The assertion leaves the lambda when the count is wrong, so the lines below never
            // index an empty list.
            ASSERT_EQ(Input::TouchCount(), 1);
            EXPECT_EQ(Input::Touches()[0].finger, finger);
            EXPECT_EQ(Input::Touches()[0].position, position);
            EXPECT_EQ(Input::Touches()[0].phase, phase);
        };
        app.Press({100, 200});
        app.Step();
        expectOnlyTouch(0, {100, 200}, TouchPhase::Began);
        app.MoveTo({150, 260});
        app.Step();
        expectOnlyTouch(0, {150, 260}, TouchPhase::Moved);
        // The finger lifts where it last was, so the ended touch keeps {150, 260}. It is seen for
        // one frame, and the next Step leaves no touch.
        app.Release();
        app.Step();
        expectOnlyTouch(0, {150, 260}, TouchPhase::Ended);
        app.Step();
        EXPECT_EQ(Input::TouchCount(), 0);

        // No Step follows here, so PressKey must itself run the key through to its release.
        app.PressKey(Key::Escape);
        EXPECT_TRUE(Input::WasReleased(Key::Escape));
        app.Type("Zorvek");
        EXPECT_EQ(Input::TypedText(), "Zorvek");
    });
}

TEST(Phone, FindGoesByTheNamesOfActiveObjects) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        EXPECT_NE(app.Find("Systems Managers Behaviours/Pub Sub Manager Behaviour"), nullptr);

        // The hidden namesake comes first, and its "Yes" is not hidden itself. The search has to
        // pass over it because of its parent and go on to the second "Pause".
        SceneObject& hiddenPause = Scenes::Root().AddChild("Pause");
        hiddenPause.AddChild("Yes");
        hiddenPause.Hide();
        SceneObject& pause = Scenes::Root().AddChild("Pause");
        SceneObject& yes = pause.AddChild("Panel").AddChild("Yes");
        // "Yes" lies under "Panel", so a path may leave out levels between its names. Their order
        // still counts: "Panel/Pause" finds nothing.
        EXPECT_EQ(app.Find("Pause/Yes"), &yes);
        EXPECT_EQ(app.Find("Yes"), &yes);
        EXPECT_EQ(app.Find("Panel/Pause"), nullptr);
        pause.Hide();
        EXPECT_EQ(app.Find("Pause/Yes"), nullptr);
        EXPECT_FALSE(app.IsVisible("Yes"));
    });
}

} // namespace
} // namespace Zorvek::Tests
