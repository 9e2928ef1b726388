#include "framework/Scripts/Utilities/ColliderListeners/ColliderListeners.h"

#include "engine/physics/RigidBody2D.h"
#include "tests/engine/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brantel::Scripts::Utilities {
namespace {

using ::testing::ElementsAre;

class PlaneContacts : public Engine::Testing::CoreTest {
protected:
    std::vector<std::string> heard;
    Action<CircleCollider2D&> Note(std::string what) {
        return [this, what](CircleCollider2D& other) { heard.push_back(what + " " + other.Object().Name()); };
    }
};

// A ball rolls one unit a step along x past a trigger ring at x = 5 and a solid post at x = 9.
TEST_F(PlaneContacts, ListenersHearTheirObjectsContactsOfTheirKindAlone) {
    SceneObject world("World");
    SceneObject& ring = world.AddChild("Ring", {5, 0, 0});
    ring.Add<CircleCollider2D>(ColliderKind::Trigger, 1.0f);
    ring.Add<TriggerEnterListener2D>().Subscribe(Note("ring enter"));
    ring.Add<TriggerStayListener2D>().Subscribe(Note("ring stay"));
    ring.Add<TriggerExitListener2D>().Subscribe(Note("ring exit"));
    ring.Add<CollisionEnterListener2D>().Subscribe(Note("ring collision"));
    SceneObject& post = world.AddChild("Post", {9, 0, 0});
    post.Add<CircleCollider2D>(ColliderKind::Solid, 0.5f);
    post.Add<CollisionEnterListener2D>().Subscribe(Note("post enter"));
    post.Add<CollisionExitListener2D>().Subscribe(Note("post exit"));
    post.Add<TriggerEnterListener2D>().Subscribe(Note("post trigger"));

    SceneObject& ball = world.AddChild("Ball", {2, 0, 0});
    ball.Add<CircleCollider2D>(ColliderKind::Solid, 0.5f);
    ball.Add<RigidBody2D>().velocity = {60, 0};

    // Steps take the ball to x = 3, 4, ... 11.
    for (int step = 0; step < 9; ++step)
        Engine::Testing::RunFrame();

    EXPECT_THAT(heard, ElementsAre("ring enter Ball", "ring stay Ball", "ring stay Ball", "ring exit Ball",
                                   "post enter Ball", "post exit Ball"));
}

TEST_F(PlaneContacts, AHiddenCircleSendsNoEndAndAnUnsubscribedListenerHearsNothing) {
    SceneObject world("World");
    SceneObject& ring = world.AddChild("Ring", {1, 0, 0});
    ring.Add<CircleCollider2D>(ColliderKind::Trigger, 1.0f);
    auto& enter = ring.Add<TriggerEnterListener2D>();
    auto& exit = ring.Add<TriggerExitListener2D>();
    // Only an action made from a function can be told apart, and so taken out again.
    static std::vector<std::string>* entered;
    entered = &heard;
    const Action<CircleCollider2D&> noteEnter =
        +[](CircleCollider2D& other) { entered->push_back("enter " + other.Object().Name()); };
    enter.Subscribe(noteEnter);
    exit.Subscribe(Note("exit"));
    SceneObject& ball = world.AddChild("Ball", {0, 0, 0});
    ball.Add<CircleCollider2D>(ColliderKind::Solid, 0.5f);
    ball.Add<RigidBody2D>();

    Engine::Testing::RunFrame();
    ring.Hide();
    Engine::Testing::RunFrame();
    EXPECT_THAT(heard, ElementsAre("enter Ball"));

    enter.Unsubscribe(noteEnter);
    ring.Show();
    Engine::Testing::RunFrame();
    EXPECT_THAT(heard, ElementsAre("enter Ball"));
}

} // namespace
} // namespace Brantel::Scripts::Utilities
