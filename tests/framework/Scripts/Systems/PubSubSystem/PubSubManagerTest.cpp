/*
 * Checks how a static message bus hands published values to its listeners, which are free
 * functions, lambdas or methods of a scene object. The type of the message selects the listeners:
 * those that take the message go first, then those without a parameter. The listeners append lines
 * to one shared list, and a test compares that list with the exact order it expects. The last
 * tests cover a second channel, in which routines wait until a release for their type is published
 * and frames are stepped. Bus listeners are static state that outlives a test, so a new test here
 * needs its own number as template argument.
 */
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "tests/support/Phone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Brantel::Scripts::Systems::PubSubSystem {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared by the free functions and the lambdas of these tests, which capture nothing and so have
// no other place to report to.
std::vector<std::string> heard;

// Each test gets message types of its own, so that listeners left by one test
// reach no other.
template <int Test>
struct Message {
    int value = 0;
};
template <int Test>
struct Announcement {};
// Convertible to Message<Test>, so a listener for the base could take it; the test below shows
// that the bus does not use that conversion.
template <int Test>
struct DerivedMessage : Message<Test> {};

template <int Test>
void TypedFirst(const Message<Test>& message) {
    heard.push_back("typed first " + std::to_string(message.value));
}
template <int Test>
void TypedSecond(const Message<Test>& message) {
    heard.push_back("typed second " + std::to_string(message.value));
}
// Takes no message and so can be registered for a Message or an Announcement alike. The template
// parameter is there to give each test a function, and with it an address, of its own.
template <int Test>
void Told() {
    heard.push_back("told");
}
template <int Test>
void ToldLate() {
    heard.push_back("told late");
}

class Bus : public ::testing::Test {
protected:
    // Runs before the body of each Bus test, since googletest builds a new fixture object for
    // every test.
    Bus() { heard.clear(); }
};

TEST_F(Bus, TypedListenersHearTheMessageBeforeParameterlessOnesInOrderOfRegistration) {
    // Registered first but expected last: a listener without a parameter belongs to the second
    // step, whatever its place in the registration.
    PubSubManager::RegisterListener<Message<1>>(&Told<1>);
    PubSubManager::RegisterListener<Message<1>>(&TypedSecond<1>);
    PubSubManager::RegisterListener<Message<1>>(&TypedFirst<1>);
    PubSubManager::Publish(Message<1>{7});
    EXPECT_THAT(heard, ElementsAre("typed second 7", "typed first 7", "told"));
}

TEST_F(Bus, PublishingWithoutListenersOrUnregisteringTheUnknownDoesNothing) {
    // Nothing has been registered for these types yet, so both the typed and the parameterless
    // removal have to cope with a type the bus has not met.
    PubSubManager::UnregisterListener<Message<2>>(&TypedFirst<2>);
    PubSubManager::UnregisterListener<Announcement<2>>(&Told<2>);
    PubSubManager::Publish(Message<2>{1});
    PubSubManager::Publish(Announcement<2>{});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Bus, AListenerRegisteredTwiceMustBeUnregisteredTwice) {
    PubSubManager::RegisterListener<Message<3>>(&TypedFirst<3>);
    PubSubManager::RegisterListener<Message<3>>(&TypedFirst<3>);
    // Takes away one of the two equal registrations, so the next publish is heard once and not
    // twice or not at all.
    PubSubManager::UnregisterListener<Message<3>>(&TypedFirst<3>);
    PubSubManager::Publish(Message<3>{1});
    EXPECT_THAT(heard, ElementsAre("typed first 1"));

    // The second removal empties the list; the publish of 2 leaves no line behind.
    PubSubManager::UnregisterListener<Message<3>>(&TypedFirst<3>);
    PubSubManager::Publish(Message<3>{2});
    EXPECT_THAT(heard, ElementsAre("typed first 1"));

    // A type whose listeners have all gone can be listened to again, and the old listener does not
    // come back with the new one.
    PubSubManager::RegisterListener<Message<3>>(&TypedSecond<3>);
    PubSubManager::Publish(Message<3>{3});
    EXPECT_THAT(heard, ElementsAre("typed first 1", "typed second 3"));
}

TEST_F(Bus, AMessageOfADerivedTypeReachesOnlyItsOwnListeners) {
    PubSubManager::RegisterListener<Message<4>>(&TypedFirst<4>);
    // The lookup goes by the type given to Publish, here DerivedMessage<4>, and does not climb to
    // its base.
    PubSubManager::Publish(DerivedMessage<4>{});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Bus, ChangesDuringAPublishFollowTheOrderOfItsTwoSteps) {
    // Added during the typed step: a typed listener waits for the next publish, a
    // parameterless one hears this one.
    PubSubManager::RegisterListener<Message<5>>([](const Message<5>&) {
        heard.push_back("adder");
        // The typed step does not pick up a listener added while it runs, which is why "typed
        // second 1" is missing from the expected lines.
        PubSubManager::RegisterListener<Message<5>>(&TypedSecond<5>);
        PubSubManager::RegisterListener<Message<5>>(&ToldLate<5>);
        // Told is registered before the publish, yet is removed before the parameterless step
        // begins and therefore stays silent.
        PubSubManager::UnregisterListener<Message<5>>(&Told<5>);
    });
    PubSubManager::RegisterListener<Message<5>>(&Told<5>);
    PubSubManager::Publish(Message<5>{1});
    EXPECT_THAT(heard, ElementsAre("adder", "told late"));
}

TEST_F(Bus, AMessagePublishedByAListenerIsDeliveredInsideTheOuterPublish) {
    PubSubManager::RegisterListener<Message<6>>([](const Message<6>& message) {
        heard.push_back("outer " + std::to_string(message.value));
        // Publish returns after the inner listeners have run, so "told" falls between the two
        // lines of the outer listener. Nothing is queued for later.
        PubSubManager::Publish(Announcement<6>{});
        heard.push_back("outer done");
    });
    PubSubManager::RegisterListener<Announcement<6>>(&Told<6>);
    PubSubManager::Publish(Message<6>{1});
    EXPECT_THAT(heard, ElementsAre("outer 1", "told", "outer done"));
}

TEST_F(Bus, AListenerThatThrowsEndsThePublish) {
    // The exception leaves through Publish to the caller. It skips the typed listener behind it
    // and the whole parameterless step, so the list stays empty.
    PubSubManager::RegisterListener<Message<7>>([](const Message<7>&) { throw std::runtime_error("broken"); });
    PubSubManager::RegisterListener<Message<7>>(&TypedFirst<7>);
    PubSubManager::RegisterListener<Message<7>>(&Told<7>);
    EXPECT_THROW(PubSubManager::Publish(Message<7>{1}), std::runtime_error);
    EXPECT_THAT(heard, IsEmpty());
}

// A scene object that listens through one of its methods, as screens do.
class Listener : public Behaviour {
public:
    void OnMessage(const Message<8>& message) { heard.push_back("method " + std::to_string(message.value)); }
    void OnAnnouncement() { heard.push_back("method told"); }
};

TEST_F(Bus, AnOwnerAndItsMethodListenUntilUnregisteredOrGone) {
    Zorvek::Tests::Phone phone;
    phone.LaunchManagers([](Zorvek::Tests::App&) {
        // Starts from an empty list inside the launch, whatever was heard before this point.
        heard.clear();
        SceneObject& object = Scenes::Root().AddChild("Listener");
        Listener& listener = object.Add<Listener>();
        PubSubManager::RegisterListener<Message<8>>(&listener, &Listener::OnMessage);
        PubSubManager::RegisterListener<Announcement<8>>(&listener, &Listener::OnAnnouncement);
        PubSubManager::Publish(Message<8>{1});
        PubSubManager::Publish(Announcement<8>{});
        // A method is removed by the same pair of owner and method it was registered with. The
        // publish of 2 that follows adds no line.
        PubSubManager::UnregisterListener<Message<8>>(&listener, &Listener::OnMessage);
        PubSubManager::Publish(Message<8>{2});
        EXPECT_THAT(heard, ElementsAre("method 1", "method told"));
    });
}

TEST_F(Bus, OneReleaseEndsEveryRoutineWaitingForItsType) {
    Zorvek::Tests::Phone phone;
    phone.LaunchManagers([](Zorvek::Tests::App& app) {
        // A release nobody waits for does nothing, and does not count for a later wait.
        PubSubManager::PublishCoroutineEvent<Announcement<9>>();
        const RoutineHandle first = PubSubManager::RegisterCoroutineListener<Announcement<9>>();
        const RoutineHandle second = PubSubManager::RegisterCoroutineListener<Announcement<9>>();
        // Three frames without a release show that a wait does not end by itself, nor by the
        // release published before it began.
        app.Step(3);
        EXPECT_TRUE(first.IsRunning());
        EXPECT_TRUE(second.IsRunning());

        PubSubManager::PublishCoroutineEvent<Announcement<9>>();
        EXPECT_TRUE(first.IsRunning()) << "a wait ends at its next look, in a later frame";
        // One frame is enough for both waits to see the single release.
        app.Step();
        EXPECT_FALSE(first.IsRunning());
        EXPECT_FALSE(second.IsRunning());

        const RoutineHandle later = PubSubManager::RegisterCoroutineListener<Announcement<9>>();
        app.Step(2);
        EXPECT_TRUE(later.IsRunning()) << "a wait begun after a release waits for the next one";
    });
}

TEST(BusCompanion, OutlivesASceneChange) {
    Zorvek::Tests::Phone phone;
    phone.Launch([](Zorvek::Tests::App& app) {
        // The waiting routines need the bus's companion object in the scene tree, so it has to be
        // found there after the scene is replaced, and a wait has to end as usual.
        app.LoadScene(1);
        app.Step(2);
        EXPECT_NE(app.Find("Systems Managers Behaviours/Pub Sub Manager Behaviour"), nullptr);
        const RoutineHandle wait = PubSubManager::RegisterCoroutineListener<Announcement<10>>();
        PubSubManager::PublishCoroutineEvent<Announcement<10>>();
        app.Step();
        EXPECT_FALSE(wait.IsRunning());
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::PubSubSystem
