/*
 * Drives tweens frame by frame and checks what they write, when they complete and what ends them.
 * Most tests share a fixture that holds one tracked target and a scene root: a test starts tweens
 * on them, moves time on with Frames and compares the written values, counting 60 frames to the
 * second. Running tweens and the time scale are static state that outlives a test, so the fixture
 * clears both when it is torn down. The easing curves are checked at the end as plain functions,
 * without the fixture or frames.
 */
#include "engine/tween/Tween.h"
#include "tests/engine/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Stands in for a tween's owner outside the scene. The value starts at -1, outside the 0 to 1 that
// the tweens write, so a test can tell "not written yet" from "start value written". Deriving from
// Tracked lets a tween end with it, which the sequence test relies on when it resets one.
struct Target : Tracked {
    float value = -1;
    int completions = 0;
    std::vector<std::string> journal;
    void Complete() { ++completions; }
};

class Tweening : public CoreTest {
protected:
    // The tweens go first because their callbacks hold pointers and references into this fixture,
    // whose members are destroyed after this body. The time scale is static and would otherwise
    // carry over into the next test.
    ~Tweening() override {
        Tweens::KillAll();
        root.reset();
        Time::SetScale(1);
    }

    static void Frames(int count, double seconds = Time::Step) {
        for (int frame = 0; frame < count; ++frame)
            RunFrame(seconds);
    }

    // Linear from 0 to 1 over a second, into target.value.
    Tween Linear(Target& on, float seconds = 1) {
        // The setter keeps a reference to the target, so the target has to outlive the tween or
        // end it. The ease is set because the default curve is not linear; with a linear one the
        // value is simply the elapsed share of the duration.
        return Tweens::Value(on, 0, 1, seconds, [&on](float value) { on.value = value; }).SetEase(Ease::Linear);
    }

    Target target;
    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("Root");
};

// Sets no ease, so the default curve applies: at half time it gives 1 - (1 - 0.5)² = 0.75, where a
// linear one would give 0.5.
TEST_F(Tweening, EasesOutQuadInScaledTimeUnlessToldOtherwise) {
    Tweens::Value(target, 0, 1, 1, [this](float value) {
        target.value = value;
    }).OnComplete({&target, &Target::Complete});
    Frames(30);
    EXPECT_NEAR(target.value, 0.75f, 1e-4f);
    EXPECT_EQ(target.completions, 0);
    Frames(30);
    // Compared exactly: the last update must land on the end value itself and not on a rounding of
    // it.
    EXPECT_EQ(target.value, 1);
    EXPECT_EQ(target.completions, 1);
    // Ten frames past the end show that a finished tween does not complete a second time.
    Frames(10);
    EXPECT_EQ(target.completions, 1);
}

TEST_F(Tweening, ScaledTweensFollowTheTimeScaleAndRealOnesDoNot) {
    struct Case {
        float scale;
        bool real;
        float after30Frames;
    };
    // Thirty frames are half a second of real time. At scale 2 that makes one second of scaled
    // time, so the one-second tween is at 1; at scale 0 it stays at 0. The real-time cases read
    // 0.5 whatever the scale.
    for (const Case& each :
         {Case{1, false, 0.5f}, Case{0, false, 0}, Case{2, false, 1}, Case{0, true, 0.5f}, Case{2, true, 0.5f}}) {
        SCOPED_TRACE(::testing::Message() << "scale " << each.scale << (each.real ? ", real time" : ""));
        Time::SetScale(each.scale);
        target.value = 0;
        const Tween tween = Linear(target).InRealTime(each.real);
        Frames(30);
        EXPECT_NEAR(target.value, each.after30Frames, 1e-4f);
        // At scale 0 or in real time the tween is still unfinished here, and it would go on
        // writing target.value during the next case.
        tween.Kill();
    }
}

TEST_F(Tweening, TheStartValueIsReadWhenTheDelayEnds) {
    SceneObject& object = root->AddChild("Mover");
    // The delay takes the first 30 frames, 15 on either side of the move to x = 4. Halfway through
    // the tween x is then 4 + (10 - 4) / 2 = 7; a start value read at creation would have given 5.
    Tweens::LocalMoveX(object, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(15);
    object.SetLocalPosition({4, 0, 0}); // during the delay: the tween starts from here
    Frames(15);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 4);
    Frames(30);
    EXPECT_NEAR(object.LocalPosition().x, 7, 1e-3f);
    Frames(30);
    EXPECT_EQ(object.LocalPosition().x, 10);

    // Killed during its delay, it never reads or writes.
    bool read = false;
    // Animate takes a function that runs when the tween begins and returns the setter for the
    // progress. The flag sits in the outer one, so it would reveal even a start that wrote
    // nothing.
    Tweens::Animate(target, 1,
                    [&] {
                        read = true;
                        return [](float) {};
                    })
        .SetDelay(0.5f)
        .Kill();
    Frames(60);
    EXPECT_FALSE(read);
}

TEST_F(Tweening, RunsOnWhileItsObjectIsHiddenAndDiesWithIt) {
    SceneObject& object = root->AddChild("Mover");
    object.Hide();
    const Tween tween = Tweens::LocalMoveY(object, 2, 1).SetEase(Ease::Linear).OnComplete({&target, &Target::Complete});
    // The first part lasts 0.1 s, so when the object is destroyed after half a second the sequence
    // is already in its second part.
    const Tween sequence = Tweens::ScaleX(object, 2, 0.1f).Then(Tweens::ScaleY(object, 2, 1));
    Frames(30);
    EXPECT_NEAR(object.LocalPosition().y, 1, 1e-3f);
    object.Destroy();
    RunFrame(); // freed at its end
    Frames(60);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_FALSE(sequence.IsRunning());
    // The counter belongs to the target, which outlives the object, so a completion on destruction
    // would show up here.
    EXPECT_EQ(target.completions, 0);
    tween.Kill(); // harmless once over
    // Settings made through the handle of a tween that is over must simply return; nothing is
    // expected of them afterwards.
    tween.SetEase(Ease::OutBack).SetDelay(1).OnComplete({&target, &Target::Complete});
}

TEST_F(Tweening, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        Loop loop;
        // A tween that ends early keeps its last value: two loops back and forth are over at 2 s,
        // so the samples at 2.25 s and 2.75 s are both 0.
        std::vector<float> values; // at 0.25 s, 0.75 s, 1.25 s and so on, away from the turns
        // Compared only for tweens that end; the entry of a "forever" case is not used.
        float end;                 // at 4 s
    };
    const Case cases[] = {
        {"restart", 3, Loop::Restart, {0.25f, 0.75f, 0.25f, 0.75f, 0.25f, 0.75f}, 1},
        {"back and forth", 2, Loop::BackAndForth, {0.25f, 0.75f, 0.75f, 0.25f, 0, 0}, 0},
        {"back and forth, odd", 3, Loop::BackAndForth, {0.25f, 0.75f, 0.75f, 0.25f, 0.25f, 0.75f}, 1},
        {"forever", Forever, Loop::Restart, {0.25f, 0.75f, 0.25f, 0.75f, 0.25f, 0.75f}, 0},
        {"forever back and forth", Forever, Loop::BackAndForth, {0.25f, 0.75f, 0.75f, 0.25f, 0.25f, 0.75f}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Target looping;
        const Tween tween = Linear(looping).SetLoops(each.loops, each.loop).OnComplete({&looping, &Target::Complete});
        // A quarter of a second first, then half a second per sample, keeps the samples clear of
        // the whole seconds, where a loop turns and a tiny rounding error could flip the value.
        Frames(15);
        for (std::size_t index = 0; index < each.values.size(); ++index) {
            EXPECT_NEAR(looping.value, each.values[index], 1e-4f) << "at " << 0.25 + 0.5 * index << " s";
            Frames(30);
        }
        // The samples have used 15 + 6 * 30 = 195 frames; 45 more make 240, which is 4 s.
        Frames(45);
        if (each.loops == Forever) {
            EXPECT_TRUE(tween.IsRunning());
        } else {
            EXPECT_EQ(looping.value, each.end);
        }
        EXPECT_EQ(looping.completions, each.loops == Forever ? 0 : 1);
        // The endless cases are still running and write into a target that is destroyed at the end
        // of this pass.
        tween.Kill();
    }
}

TEST_F(Tweening, AStartDelayIsWaitedOnceBeforeAllTheLoops) {
    const Tween tween = Linear(target).SetDelay(0.5f).SetLoops(3, Loop::BackAndForth);
    tween.OnComplete({&target, &Target::Complete});
    // Checked at 0.25, 0.75, 1.75, 2.75 and 3.75 s. The loops begin at 0.5, 1.5 and 2.5 s, so 1.75
    // s is a quarter into the way back, at 0.75. A delay repeated before the second loop would
    // still show 1 there.
    const std::pair<int, float> checks[] = {{15, -1}, {30, 0.25f}, {60, 0.75f}, {60, 0.25f}, {60, 1}};
    float seconds = 0;
    for (const auto& [frames, value] : checks) {
        Frames(frames);
        seconds += static_cast<float>(frames) / 60;
        EXPECT_NEAR(target.value, value, 1e-4f) << "at " << seconds << " s";
    }
    EXPECT_EQ(target.completions, 1);
}

TEST_F(Tweening, ASequencePlaysItsPartsInTurnAndCompletesOnce) {
    float second = 0;
    // The first part ends at 0.5 s, the second part's delay at 0.75 s and the sequence at 1.25 s.
    // The checks fall at 0.25, 0.75, 1 and 1.25 s.
    const Tween sequence =
        Linear(target, 0.5f)
            .Then(Tweens::Animate(target, 0.5f,
                                  [&] {
                                      // Begins when the first part is over, and reads its start then.
                                      target.journal.push_back("second begins at " + std::to_string(target.value));
                                      return [&](float t) { second = t; };
                                  })
                      .SetEase(Ease::Linear)
                      .SetDelay(0.25f))
            .OnComplete({&target, &Target::Complete});
    Frames(15);
    EXPECT_NEAR(target.value, 0.5f, 1e-4f);
    EXPECT_TRUE(target.journal.empty());
    Frames(30);
    EXPECT_EQ(target.value, 1);
    // The single entry shows that the second part began once, and its text that the first had
    // already written its exact end value.
    EXPECT_THAT(target.journal, ElementsAre("second begins at 1.000000"));
    EXPECT_NEAR(second, 0, 1e-4f);
    Frames(15);
    EXPECT_NEAR(second, 0.5f, 1e-4f);
    EXPECT_TRUE(sequence.IsRunning());
    EXPECT_EQ(target.completions, 0);
    Frames(15);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(target.completions, 1);
    EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(Tweening, APartOfASequenceDiesWithItsOwnTarget) {
    SceneObject& first = root->AddChild("First");
    SceneObject& second = root->AddChild("Second");
    // Held by pointer so that the test can end its life in the middle of the sequence.
    auto third = std::make_unique<Target>();
    int thirdCalls = 0;
    SceneObject& fourth = root->AddChild("Fourth");
    const Tween sequence = Tweens::LocalMoveX(first, 1, 0.5f)
                               .Then(Tweens::LocalMoveX(second, 1, 0.5f))
                               .Then(Tweens::Animate(*third, 0.5f,
                                                     [&] {
                                                         ++thirdCalls;
                                                         return [&](float) { ++thirdCalls; };
                                                     }))
                               .Then(Tweens::LocalMoveX(fourth, 1, 0.5f))
                               .OnComplete({&target, &Target::Complete});
    Frames(15);
    second.Destroy();
    third.reset();
    // Two seconds would cover four parts of half a second, so the result does not depend on
    // whether a skipped part still takes up its time.
    Frames(120); // both are gone by the time their turns come
    EXPECT_EQ(first.LocalPosition().x, 1);
    EXPECT_EQ(thirdCalls, 0);
    EXPECT_EQ(fourth.LocalPosition().x, 1);
    EXPECT_EQ(target.completions, 1);
}

TEST_F(Tweening, KillingByTargetOrAllRunsNoCallback) {
    SceneObject& object = root->AddChild("Mover");
    // Sits on the same object but is a target of its own: killing by the object must leave the
    // component's tween running.
    Component& component = object.Add<Behaviour>();
    int completions = 0;
    const Action<> complete = [&] { ++completions; };
    const Tween onObject = Tweens::Value(object, 0, 1, 1, [](float) {}).OnComplete(complete);
    const Tween onComponent = Tweens::Value(component, 0, 1, 1, [](float) {}).OnComplete(complete);
    const Tween elsewhere = Tweens::Value(target, 0, 1, 1, [](float) {}).OnComplete(complete);
    SceneObject& first = root->AddChild("First Bone");
    SceneObject& gone = root->AddChild("Gone Bone");
    SceneObject& last = root->AddChild("Last Bone");
    const Tween onFirst = Tweens::Value(first, 0, 1, 1, [](float) {}).OnComplete(complete);
    const Tween onLast = Tweens::Value(last, 0, 1, 1, [](float) {}).OnComplete(complete);
    const std::vector<Ref<SceneObject>> bones = {first, gone, last};
    Frames(10);
    Tweens::Kill(object);
    EXPECT_FALSE(onObject.IsRunning());
    EXPECT_TRUE(onComponent.IsRunning());
    // By a list of objects, one of which has gone.
    gone.Destroy();
    RunFrame();
    // The span covers only the first two entries, so the tween on the last one has to survive
    // until the whole list is passed.
    Tweens::Kill(std::span(bones.data(), 2));
    EXPECT_FALSE(onFirst.IsRunning());
    EXPECT_TRUE(onLast.IsRunning());
    EXPECT_TRUE(onComponent.IsRunning());
    Tweens::Kill(bones);
    EXPECT_FALSE(onLast.IsRunning());
    EXPECT_TRUE(onComponent.IsRunning());
    Tweens::KillAll();
    EXPECT_FALSE(onComponent.IsRunning());
    EXPECT_FALSE(elsewhere.IsRunning());
    // Long enough for a one-second tween that had survived to complete and be counted.
    Frames(60);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, UpdateInOrderOfCreationAndACallbackMayStartOrKillAny) {
    // Two tweens on one value: the later one has the last word.
    Linear(target);
    // The first tween never writes more than 1, so a value above 5 shows that this one wrote after
    // it.
    Tweens::Value(target, 5, 6, 1, [this](float value) { target.value = value; });
    Frames(30);
    EXPECT_GT(target.value, 5);
    Tweens::KillAll();

    std::vector<std::string> order;
    const auto noting = [&](const char* name) {
        return Tweens::Value(target, 0, 1, 0.5f, [&order, name](float) { order.emplace_back(name); });
    };
    Tween started;
    const Tween first = noting("first");
    const Tween killed = noting("killed");
    first.OnComplete([&] {
        killed.Kill();
        started = noting("started"); // waits for the next update
    });
    const Tween last = noting("last");
    // The tweens last 30 frames. Stopping at 29 and clearing the list leaves just the writes of
    // the final frame to compare.
    Frames(29);
    order.clear();
    RunFrame(); // the first ends here, before the others move
    // "first" writes its end value and then runs its callback, which kills the next tween before
    // its turn in the same update. "last" is still reached.
    EXPECT_THAT(order, ElementsAre("first", "last"));
    EXPECT_FALSE(killed.IsRunning());
    EXPECT_TRUE(started.IsRunning());
    order.clear();
    RunFrame();
    EXPECT_THAT(order, ElementsAre("started"));

    // A completion that kills everything, its own sequence's followers included, and starts anew.
    int completions = 0;
    // Six frames finish the first tween. Its callback removes the equal one started below before
    // that can count, so only the callback and its replacement count: 2, not 3. The callback uses
    // its captures after KillAll, so a running callback has to outlive its own tween.
    Linear(target, 0.1f).OnComplete([&] {
        ++completions;
        Tweens::KillAll();
        Linear(target, 0.1f).OnComplete([&] { ++completions; });
    });
    Linear(target, 0.1f).OnComplete([&] { ++completions; });
    Frames(20);
    EXPECT_EQ(completions, 2);
}

TEST(Ease, EachCurveRunsFromZeroToOne) {
    // Values at t = 0.5, such as 0.5² = 0.25 for InQuad and 1 - 0.5³ = 0.875 for OutCubic. The
    // back and elastic curves leave the range from 0 to 1 on the way, so results must not be
    // clamped.
    const std::pair<Ease, float> halfway[] = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},  {Ease::OutCubic, 0.875f}, {Ease::InOutSine, 0.5f},
        {Ease::InBack, -0.0877f}, {Ease::OutBack, 1.0877f}, {Ease::OutElastic, 1.0221f},
    };
    for (const auto& [ease, middle] : halfway) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        // Progress outside 0 to 1 is held at the ends, which keeps an overshooting curve from
        // running on past them.
        EXPECT_EQ(Eased(ease, -1), 0);
        EXPECT_EQ(Eased(ease, 2), 1);
        EXPECT_NEAR(Eased(ease, 0.5f), middle, 1e-4f);
    }
}

} // namespace
} // namespace Engine::Testing
