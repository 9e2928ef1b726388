/*
 * Checks how the engine switches between scenes: a requested load waits for the end of the frame,
 * then the old scene is torn down whole and the new one is built, enabled and announced. Scene
 * state is global, so the fixture switches to an empty scene at the start and end of each case.
 * Probes in the scenes and handlers on the two load events write to one journal, which shows their
 * order relative to each other.
 */
#include "engine/scene/Scenes.h"
#include "tests/engine/FrameLoop.h"
#include "tests/engine/scene/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

struct Listener : Tracked {};

class ScenesTest : public CoreTest {
protected:
    ScenesTest() {
        // Start from an empty scene of our own, whatever a case run before this one left loaded, so that every case
        // sees the same scene unloaded first.
        LeaveEmptyScene();
        const Template crate("Crate", [this](SceneObject& object) { object.Add<Probe>(journal, "crate"); });
        // The Menu builder copies the crate template, because it runs after this constructor has
        // returned and its locals are gone.
        Scenes::SetBuildList({
            Template("Menu",
                     [=, this](SceneObject& scene) {
                         scene.Add<Probe>(journal, "menu");
                         SceneObject& shelf = scene.AddChild("Shelf");
                         shelf.Add<Probe>(journal, "shelf");
                         Instantiate(crate); // lands in the scene being built
                         // Hidden before its probe is added, so the probe is not created and the
                         // expected journals hold no line for it.
                         shelf.AddChild("Hidden").Hide();
                         shelf.Find("Hidden")->Add<Probe>(journal, "hidden");
                     }),
            Template("Game", [this](SceneObject& scene) { scene.Add<Probe>(journal, "game"); }),
        });
        // Added once the empty scene is in place, so that first switch is not in the journal.
        Scenes::OnLoaded.Add(&listener, [this](int index) { journal.push_back("loaded " + std::to_string(index)); });
        Scenes::OnUnloaded.Add(&listener,
                               [this](int index) { journal.push_back("unloaded " + std::to_string(index)); });
    }

    // The scene outlives the test: leave an empty one, so that nothing is left that writes to this journal.
    ~ScenesTest() override { LeaveEmptyScene(); }

    // Load only notes the request; SwitchIfRequested carries it out at once, without running a
    // frame.
    static void LeaveEmptyScene() {
        Scenes::SetBuildList({Template("Empty", [](SceneObject&) {})});
        Scenes::Load(0);
        Scenes::SwitchIfRequested();
    }

    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
    Listener listener;
};

TEST_F(ScenesTest, ALoadedSceneIsCreatedInBuildOrderBeforeAnythingStarts) {
    Scenes::Load(0);
    EXPECT_THAT(Take(), ElementsAre()); // at the end of the frame
    RunFrame();
    EXPECT_EQ(Scenes::CurrentIndex(), 0);
    EXPECT_EQ(Scenes::Root().Name(), "Menu");
    EXPECT_NE(Scenes::Root().Find("Crate"), nullptr);
    // The 0 that is unloaded is the fixture's empty scene; the 0 that is loaded is Menu from the
    // new list.
    EXPECT_THAT(Take(), ElementsAre("unloaded 0", "menu create", "shelf create", "crate create", "menu enable",
                                    "shelf enable", "crate enable", "loaded 0"));
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("menu start", "shelf start", "crate start", "menu step", "shelf step", "crate step",
                                    "menu frame", "shelf frame", "crate frame"));
}

TEST_F(ScenesTest, ASwitchTearsTheOldSceneDownWholeAndKeepsWhatIsPersistent) {
    Scenes::Load(0);
    RunFrame();
    SceneObject& keeper = Scenes::PersistentRoot().AddChild("Keeper");
    keeper.Add<Probe>(journal, "keeper");
    const Ref<SceneObject> keeperRef = keeper;
    const Ref<SceneObject> shelf = *Scenes::Root().Find("Shelf");
    int sawShelf = 0;
    // Counts 1 if the shelf still exists when the root above it hears destroy, so freeing has to
    // come after the calls.
    Scenes::Root().Get<Probe>()->onDestroy = [&](Probe&) { sawShelf += bool(shelf); };
    RunFrame();
    Take();

    Scenes::Load(0);
    Scenes::Load(1); // the last request holds
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("menu step", "shelf step", "crate step", "keeper step", "menu frame", "shelf frame",
                                    "crate frame", "keeper frame", "menu disable", "shelf disable", "crate disable",
                                    "menu destroy", "shelf destroy", "crate destroy", "unloaded 0", "game create",
                                    "game enable", "loaded 1"));
    EXPECT_EQ(sawShelf, 1);
    EXPECT_FALSE(shelf);
    EXPECT_EQ(Scenes::CurrentIndex(), 1);
    EXPECT_EQ(Scenes::Root().Name(), "Game");
    ASSERT_TRUE(keeperRef);
    EXPECT_TRUE(keeperRef->Get<Probe>()->IsLive());
    EXPECT_EQ(Scenes::Everything().Children().size(), 2u);

    RunFrame();
    // Keeper now comes before the scene, which was built after it; under Menu it came last.
    EXPECT_THAT(Take(), ElementsAre("game start", "keeper step", "game step", "keeper frame", "game frame"));
    // A scene switch would not take keeper along, and its probe writes to this case's journal.
    keeper.Destroy();
    RunFrame();
}

// Waits a frame at a time for ever.
class Ticker : public Behaviour {
public:
    int ticks = 0;
    Routine Tick() {
        while (true) {
            // The count follows the wait, so starting the routine adds nothing and each frame
            // waited for adds one.
            co_await NextFrame();
            ++ticks;
        }
    }
};

TEST_F(ScenesTest, RoutinesAndTweensOfTheOldSceneEndWithIt) {
    Scenes::Load(0);
    RunFrame();
    Ticker& ticker = Scenes::Root().AddChild("Ticker").Add<Ticker>();
    const RoutineHandle ticking = ticker.StartRoutine(ticker.Tick());
    const Tween moving = Tweens::LocalMoveX(*Scenes::Root().Find("Shelf"), 5, 10);
    Listener listener;
    int completions = 0;
    moving.OnComplete({&listener, [&] { ++completions; }});
    RunFrame();
    EXPECT_EQ(ticker.ticks, 1);
    Scenes::Load(1);
    RunFrame();
    EXPECT_FALSE(ticking.IsRunning());
    EXPECT_FALSE(moving.IsRunning());
    // Runs on long after the switch, so that a completion arriving late would still be counted.
    for (int frame = 0; frame < 700; ++frame)
        RunFrame();
    EXPECT_EQ(completions, 0);
}

TEST_F(ScenesTest, ASceneWhoseRootWasDestroyedIsEmptyAndCanBeLeft) {
    Scenes::Load(0);
    RunFrame();
    Scenes::Root().Destroy();
    RunFrame();
    Take();
    EXPECT_TRUE(Scenes::Root().Children().empty());
    // No parent is named, so the crate lands in the current scene, which must still take objects
    // after its root was destroyed.
    Instantiate(Template("Crate", [this](SceneObject& object) { object.Add<Probe>(journal, "crate"); }));
    EXPECT_THAT(Take(), ElementsAre("crate create", "crate enable"));
    Scenes::Load(1);
    RunFrame();
    EXPECT_EQ(Scenes::Root().Name(), "Game");
    EXPECT_EQ(Scenes::Everything().Children().size(), 2u);

    // A builder that fails leaves no half-built scene behind.
    Scenes::SetBuildList({Template("Broken", [](SceneObject& scene) {
        scene.AddChild("Half");
        throw std::runtime_error("broken scene");
    })});
    Scenes::Load(0);
    // The builder's exception reaches the caller, and by then the half-built scene is gone and an
    // empty one stands in its place.
    EXPECT_THROW(Scenes::SwitchIfRequested(), std::runtime_error);
    EXPECT_TRUE(Scenes::Root().Children().empty());
    EXPECT_EQ(Scenes::Everything().Children().size(), 2u);
}

// The list holds indexes 0 and 1, so -1 and 2 are the nearest ones outside. Load itself throws,
// before a switch is tried.
TEST_F(ScenesTest, ABuildIndexOutsideTheListIsRefused) {
    for (const int index : {-1, 2, 99})
        EXPECT_THROW(Scenes::Load(index), std::out_of_range) << index;
}

} // namespace
} // namespace Engine::Testing
