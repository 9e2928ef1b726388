/*
 * Pins down which callbacks a behaviour hears, and in what order, as its object is built, shown,
 * hidden, started, run and destroyed. The cases build small trees below one root, with probes that
 * write to a shared journal, and drive them by RunFrame or DestroyDoomed. Take hands over the
 * lines gathered so far and empties the journal, so the place of each call to it decides what the
 * next expectation covers. A second kind of behaviour throws from a chosen callback, to show that
 * its neighbour is still called in full.
 */
#include "engine/scene/Template.h"
#include "tests/engine/FrameLoop.h"
#include "tests/engine/scene/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LifeCycle : public CoreTest {
protected:
    // Probes hold a reference to the journal and write to it from their callbacks, so the tree
    // goes while the journal still exists.
    ~LifeCycle() override { root.reset(); }

    // Gives back the probe so that a case can hang hooks on it. On an active object create and
    // enable have already run by then, unless a template is being built.
    Probe& AddProbe(SceneObject& object, std::string label) { return object.Add<Probe>(journal, std::move(label)); }

    // The journal so far, which is then emptied.
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("Root");
};

// The leaf template is built inside the tree template, yet its create waits for the outer build to
// end. Creates then run parent first through the whole copy, followed by enables in the same
// order.
TEST_F(LifeCycle, ACopyIsCreatedWhenWholeAndEnabledBeforeInstantiateReturns) {
    const Template leaf("Leaf", [this](SceneObject& object) { AddProbe(object, "leaf"); });
    bool sawWholeCopy = false;
    const Template tree("Tree", [&](SceneObject& object) {
        Probe& top = AddProbe(object, "top");
        // Wired from the top down: the top's probe exists before anything below it.
        top.onCreate = [&](Probe& self) {
            SceneObject* below = self.Object().Find("Leaf");
            sawWholeCopy = below && below->Get<Probe>() && self.Object().Find("Middle");
        };
        SceneObject& middle = object.AddChild("Middle");
        AddProbe(middle, "middle");
        Instantiate(leaf, {.parent = middle});
    });

    SceneObject& copy = Instantiate(tree, {.parent = *root});

    EXPECT_TRUE(sawWholeCopy);
    EXPECT_THAT(Take(), ElementsAre("top create", "middle create", "leaf create", "top enable", "middle enable",
                                    "leaf enable"));
    EXPECT_TRUE(copy.Get<Probe>()->IsLive());

    // Starts for the whole tree come before the first step, and steps for the whole tree before
    // the first frame call: the phases are not interleaved by object.
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("top start", "middle start", "leaf start", "top step", "middle step", "leaf step",
                                    "top frame", "middle frame", "leaf frame"));
}

TEST_F(LifeCycle, AnObjectBuiltInactiveIsCreatedAtItsFirstActivation) {
    const Template one("One", [this](SceneObject& object) { AddProbe(object, "one"); });
    // Two ways to be inactive: this copy is hidden itself, the later one is shown but sits below a
    // hidden holder. Neither hears a call, not even create, though a frame runs.
    SceneObject& hidden = Instantiate(one, {.parent = *root, .hidden = true});
    SceneObject& holder = root->AddChild("Holder");
    holder.Hide();
    SceneObject& underHidden = Instantiate(one, {.parent = holder});
    RunFrame();
    EXPECT_THAT(Take(), IsEmpty());

    hidden.Show();
    EXPECT_THAT(Take(), ElementsAre("one create", "one enable"));
    hidden.Hide();
    hidden.Show();
    EXPECT_THAT(Take(), ElementsAre("one disable", "one enable"));

    // Showing the ancestor activates what is below it, inside the same call.
    holder.Show();
    EXPECT_THAT(Take(), ElementsAre("one create", "one enable"));
    underHidden.Hide();
    // The copy below is already hidden and so not live; hiding its holder adds no second disable.
    holder.Hide();
    EXPECT_THAT(Take(), ElementsAre("one disable"));
    underHidden.Show(); // its ancestor is still hidden
    EXPECT_THAT(Take(), IsEmpty());
    holder.Show();
    EXPECT_THAT(Take(), ElementsAre("one enable"));
}

TEST_F(LifeCycle, SwitchingAComponentOffAndOnCallsOnlyDisableAndEnable) {
    Probe& probe = AddProbe(*root, "probe");
    EXPECT_THAT(Take(), ElementsAre("probe create", "probe enable"));
    probe.SetEnabled(false);
    EXPECT_FALSE(probe.IsLive());
    probe.SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("probe disable", "probe enable"));
}

TEST_F(LifeCycle, OnStartComesBeforeTheFirstStepAndFrameEvenForOneMadeMidFrame) {
    Probe& maker = AddProbe(*root, "maker");
    int frames = 0;
    // The first frame only counts. In the second, the new object is created, enabled and started,
    // but it gets no step or frame call until the third, where it runs after maker.
    maker.onFrame = [&](Probe&) {
        if (++frames == 2)
            AddProbe(root->AddChild("New"), "new");
    };
    RunFrame();
    Take();
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("maker step", "maker frame", "new create", "new enable", "new start"));
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("maker step", "new step", "maker frame", "new frame"));

    // One that is shown and hidden again before the frame loop came round has not started, and starts when next live.
    SceneObject& late = root->AddChild("Late");
    AddProbe(late, "late");
    late.Hide();
    // Late was enabled and disabled before this frame, so it is not started here. Once shown, it
    // hears enable, then start in the next frame, then its first step.
    RunFrame();
    late.Show();
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("late create", "late enable", "late disable", "maker step", "new step",
                                    "maker frame", "new frame", "late enable", "late start", "maker step", "new step",
                                    "late step", "maker frame", "new frame", "late frame"));
}

TEST_F(LifeCycle, BehavioursAreCalledInBuildOrderAfterOthersHaveGone) {
    // The first is built hidden, so it starts after the others, one of which is gone by then.
    SceneObject& first = root->AddChild("First");
    first.Hide();
    AddProbe(first, "first");
    AddProbe(root->AddChild("Second"), "second");
    SceneObject& third = root->AddChild("Third");
    AddProbe(third, "third");
    AddProbe(root->AddChild("Fourth"), "fourth");
    RunFrame();
    third.Destroy();
    RunFrame();
    first.Show();
    Take();
    // First is the last to start, yet its step and frame calls come ahead of second and fourth,
    // because the order of building decides and not that of starting.
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("first start", "first step", "second step", "fourth step", "first frame",
                                    "second frame", "fourth frame"));
}

TEST_F(LifeCycle, DestroyingTakesEffectAtTheEndOfTheFrame) {
    SceneObject& doomed = root->AddChild("Doomed");
    Probe& probe = AddProbe(doomed, "doomed");
    const Ref<SceneObject> object = doomed;
    const Ref<Probe> behaviour = probe;
    RunFrame();
    probe.onFrame = [](Probe& self) { self.Object().Destroy(); };
    // Destroy only marks the object: the frame call that asked for it runs to its end, and the
    // disable that follows still finds the object there with the mark set.
    probe.onDisable = [&](Probe& self) { EXPECT_TRUE(self.Object().IsDoomed()); };
    Take();

    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("doomed step", "doomed frame", "doomed disable", "doomed destroy"));
    EXPECT_FALSE(object);
    EXPECT_FALSE(behaviour);
    EXPECT_EQ(root->Find("Doomed"), nullptr);
    RunFrame();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifeCycle, EveryBehaviourHearsDisableThenDestroyBeforeAnyIsFreed) {
    SceneObject& parent = root->AddChild("Parent");
    AddProbe(parent, "parent");
    SceneObject& child = parent.AddChild("Child");
    Probe& childProbe = AddProbe(child, "child");
    SceneObject& neverActive = parent.AddChild("NeverActive");
    neverActive.Hide();
    // Added to a hidden object, this probe is never created, so it must hear neither disable nor
    // destroy.
    AddProbe(neverActive, "never");
    SceneObject& other = root->AddChild("Other");
    AddProbe(other, "other");
    RunFrame();
    Take();

    const Ref<SceneObject> childObject = child;
    const Ref<Probe> lastToGo = childProbe;
    int stillThere = 0;
    // Adds 1 if the child object and its probe both still exist. Two hooks do this, so the sum is
    // 2 only when nothing was freed before their destroy calls.
    parent.Get<Probe>()->onDestroy = [&](Probe&) { stillThere += childObject && lastToGo; };
    other.Get<Probe>()->onDestroy = [&](Probe&) { stillThere += childObject && lastToGo; };
    other.Destroy();
    parent.Destroy();
    child.Destroy(); // below one that is already going: it goes once
    EXPECT_TRUE(childObject);
    SceneObject::DestroyDoomed();

    EXPECT_THAT(Take(), ElementsAre("other disable", "parent disable", "child disable", "other destroy",
                                    "parent destroy", "child destroy"));
    EXPECT_EQ(stillThere, 2);
    EXPECT_FALSE(childObject);
    EXPECT_TRUE(root->Children().empty());
}

TEST_F(LifeCycle, DestroyAfterWaitsForScaledTime) {
    SceneObject& timed = root->AddChild("Timed");
    const Ref<SceneObject> object = timed;
    timed.DestroyAfter(0.5f);
    // Runs 29 frames, which fall just short of the half second. The two frames at scale 0 add
    // nothing, so the next one at scale 1 is the thirtieth that counts, and it ends the object.
    for (int frame = 1; frame < 30; ++frame)
        RunFrame();
    EXPECT_TRUE(object);
    Time::SetScale(0);
    RunFrame();
    RunFrame();
    EXPECT_TRUE(object);
    Time::SetScale(1);
    RunFrame();
    EXPECT_FALSE(object);
}

// Throws from the named callback, and says which it was.
class Thrower : public Behaviour {
public:
    explicit Thrower(std::string when, bool standard = true) : when(std::move(when)), standard(standard) {}

protected:
    void OnCreate() override { ThrowIf("create"); }
    void OnEnable() override { ThrowIf("enable"); }
    void OnStart() override { ThrowIf("start"); }
    void OnPhysicsStep() override { ThrowIf("step"); }
    void OnFrame() override { ThrowIf("frame"); }
    void OnDisable() override { ThrowIf("disable"); }
    void OnDestroy() override { ThrowIf("destroy"); }

private:
    void ThrowIf(const std::string& now) {
        if (now != when)
            return;
        // The int thrown below is not a std::exception, so a handler for that type alone would let
        // it through.
        if (standard)
            throw std::runtime_error("failed in " + now);
        throw 42;
    }

    std::string when;
    bool standard;
};

TEST_F(LifeCycle, AnExceptionFromACallbackIsLoggedWithTheObjectsNameAndTheFrameGoesOn) {
    for (const bool standard : {true, false}) {
        for (const char* when : {"create", "enable", "start", "step", "frame", "disable", "destroy"}) {
            SCOPED_TRACE(std::string(when) + (standard ? "" : ", not a standard exception"));
            errors.clear();
            SceneObject& object = root->AddChild("Faulty");
            object.Add<Thrower>(when, standard);
            // Added after the thrower on the same object, so it would miss a call if the exception
            // cut a phase short.
            AddProbe(object, "after");
            RunFrame();
            object.Destroy();
            SceneObject::DestroyDoomed();
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors.front(), HasSubstr("Faulty"));
            if (standard) {
                EXPECT_THAT(errors.front(), HasSubstr(std::string("failed in ") + when));
            }
            // The probe beside the faulty behaviour heard everything it should.
            EXPECT_THAT(Take(), ElementsAre("after create", "after enable", "after start", "after step", "after frame",
                                            "after disable", "after destroy"));
        }
    }
    errors.clear();
}

} // namespace
} // namespace Engine::Testing
