/*
 * Checks the small components that turn physics contacts into actions other code can subscribe to.
 * The tests build a scene by hand, move a ball into and out of another collider, and compare the
 * contacts heard with the expected sequence. Contacts arise when a frame runs, so a move has no
 * effect on the list until the next frame.
 */
#include "framework/Scripts/Utilities/ColliderListeners/ColliderListeners.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Brantel::Scripts::Utilities {
namespace {

// Two layers for these tests, kept apart so that the fixture can state which of them meet.
constexpr Layer Mover{11};
constexpr Layer Zone{12};

class ColliderListeners : public Engine::Testing::CoreTest {
protected:
    // Mover is listed with itself too, because in the second test both the wall and the ball are
    // on that layer.
    ColliderListeners() { Physics::LetLayersMeet(Mover, {Zone, Mover}); }

    SceneObject root{"Root"};
    std::vector<std::string> heard;
};

// A trigger's enter, stay and exit listeners each hand on their own kind of contact, and one that is unsubscribed
// hears nothing more.
TEST_F(ColliderListeners, EachKindHandsOnItsOwnContactsToWhoeverSubscribed) {
    SceneObject& zone = root.AddChild("Zone", {0, 0, 0});
    zone.SetLayer(Zone);
    zone.Add<SphereCollider>(ColliderKind::Trigger, 1.0f);
    const Action<Collider&> onEnter([this](Collider& other) { heard.push_back("enter " + other.Object().Name()); });
    zone.Add<TriggerEnterListener>().Subscribe(onEnter);
    auto& stay = zone.Add<TriggerStayListener>();
    // Kept in a variable, as Unsubscribe below needs the same action that was subscribed.
    const Action<Collider&> onStay([this](Collider&) { heard.push_back("stay"); });
    stay.Subscribe(onStay);
    zone.Add<TriggerExitListener>().Subscribe(
        Action<Collider&>([this](Collider& other) { heard.push_back("exit " + other.Object().Name()); }));

    // Starts 5 away from a zone of radius 1 with a ball of radius 0.5, so the first frame finds no
    // contact.
    SceneObject& ball = root.AddChild("Ball", {5, 0, 0});
    ball.SetLayer(Mover);
    ball.Add<RigidBody>();
    ball.Add<SphereCollider>(ColliderKind::Solid, 0.5f);
    Engine::Testing::RunFrame();

    // The next two frames bring the enter and two stays, so a stay is already reported in the
    // frame of the enter.
    ball.Require<RigidBody>().MovePosition({0, 0, 0});
    Engine::Testing::RunFrame();
    Engine::Testing::RunFrame();
    stay.Unsubscribe(onStay);
    // The ball is still inside, but the stay listener has been taken off and the list does not
    // grow.
    Engine::Testing::RunFrame();
    // Leaving still reports an exit: taking off the stay listener does not touch the other two
    // components.
    ball.Require<RigidBody>().MovePosition({5, 0, 0});
    Engine::Testing::RunFrame();
    EXPECT_THAT(heard, ::testing::ElementsAre("enter Ball", "stay", "stay", "exit Ball"));
}

// Two solids that meet reach the collision listeners.
TEST_F(ColliderListeners, SolidsThatMeetReachTheCollisionListeners) {
    SceneObject& wall = root.AddChild("Wall", {0, 0, 0});
    wall.SetLayer(Mover);
    wall.Add<BoxCollider>(ColliderKind::Solid, Vector3{1, 1, 1});
    wall.Add<CollisionEnterListener>().Subscribe(
        Action<Collider&>([this](Collider& other) { heard.push_back("hit by " + other.Object().Name()); }));

    SceneObject& ball = root.AddChild("Ball", {5, 0, 0});
    ball.SetLayer(Mover);
    ball.Add<RigidBody>();
    ball.Add<SphereCollider>(ColliderKind::Solid, 0.5f);
    Engine::Testing::RunFrame();
    // At 0.8 the ball of radius 0.5 reaches to 0.3, which is inside the wall around the origin.
    ball.Require<RigidBody>().MovePosition({0.8f, 0, 0});
    Engine::Testing::RunFrame();
    EXPECT_THAT(heard, ::testing::ElementsAre("hit by Ball"));
}

} // namespace
} // namespace Brantel::Scripts::Utilities
