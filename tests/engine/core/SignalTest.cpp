#include "engine/core/Signal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> heard;

struct Ear : Tracked {
    explicit Ear(std::string name) : name(std::move(name)) {}
    void Hear() { heard.push_back(name); }
    void HearOther() { heard.push_back(name + " other"); }
    std::string name;
};

void Free() {
    heard.emplace_back("free");
}

class SignalTest : public ::testing::Test {
protected:
    SignalTest() { heard.clear(); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

TEST_F(SignalTest, CallsInOrderOfSubscriptionOverTheListAsItWasWhenTheRaiseBegan) {
    Signal<> signal;
    Ear a("a"), b("b"), c("c");
    signal.Add(&a, &Ear::Hear);
    signal.Add([&] {
        heard.emplace_back("adder");
        signal.Add(&c, &Ear::Hear); // heard from the next raise on
    });
    signal.Add(&b, &Ear::Hear);
    signal();
    EXPECT_THAT(Take(), ElementsAre("a", "adder", "b"));
    signal();
    EXPECT_THAT(Take(), ElementsAre("a", "adder", "b", "c"));

    // Clearing during a raise leaves that raise as it was.
    Signal<> cleared;
    cleared.Add([&] { cleared.Clear(); });
    cleared.Add(&a, &Ear::Hear);
    cleared();
    cleared();
    EXPECT_THAT(Take(), ElementsAre("a"));
    EXPECT_TRUE(cleared.IsEmpty());
}

TEST_F(SignalTest, RemovesByIdentityTheLastRegistrationFirst) {
    Signal<> signal;
    Ear a("a"), b("b");
    signal.Add(&a, &Ear::Hear);
    signal.Add(&b, &Ear::Hear);
    signal.Add(&a, &Ear::HearOther);
    signal.Add(Free);
    signal.Add(&a, &Ear::Hear);
    signal.Add([] { heard.emplace_back("lambda"); });

    signal.Remove(&a, &Ear::Hear); // the second registration, not the first
    signal();
    EXPECT_THAT(Take(), ElementsAre("a", "b", "a other", "free", "lambda"));

    // Another owner, another method, or a lambda is not the same handler.
    signal.Remove(&b, &Ear::HearOther);
    signal.Remove([] { heard.emplace_back("lambda"); });
    signal.Remove(&a, &Ear::Hear);
    signal.Remove(Free);
    signal();
    EXPECT_THAT(Take(), ElementsAre("b", "a other", "lambda"));

    signal.Remove(&a, &Ear::Hear); // no longer there: nothing happens
    signal();
    EXPECT_THAT(Take(), ElementsAre("b", "a other", "lambda"));
}

TEST_F(SignalTest, ARaiseMayNest) {
    Signal<int> signal;
    signal.Add([&](int depth) {
        heard.push_back("first " + std::to_string(depth));
        if (depth < 2)
            signal(depth + 1);
    });
    signal.Add([](int depth) { heard.push_back("second " + std::to_string(depth)); });
    signal(0);
    EXPECT_THAT(Take(), ElementsAre("first 0", "first 1", "first 2", "second 2", "second 1", "second 0"));
}

TEST_F(SignalTest, AHandlerRemovedDuringDeliveryRunsThisTimeOnly) {
    Signal<> signal;
    Ear a("a"), b("b");
    signal.Add([&] { signal.Remove(&b, &Ear::Hear); });
    signal.Add(&a, &Ear::Hear);
    signal.Add(&b, &Ear::Hear);
    signal();
    signal();
    EXPECT_THAT(Take(), ElementsAre("a", "b", "a"));
}

TEST_F(SignalTest, AHandlerWhoseOwnerHasDiedFallsSilent) {
    Signal<> signal;
    auto early = std::make_unique<Ear>("early");
    auto late = std::make_unique<Ear>("late");
    signal.Add(early.get(), &Ear::Hear);
    // A lambda bound to an owner goes quiet with it too.
    signal.Add(late.get(), [&] {
        heard.emplace_back("bound lambda");
        late->Hear();
    });
    // The owner dies during the raise, after the snapshot was taken.
    signal.Add([&] { late.reset(); });
    signal.Add(late.get(), &Ear::Hear);
    early.reset();
    signal();
    EXPECT_THAT(Take(), ElementsAre("bound lambda", "late"));
    signal();
    EXPECT_THAT(Take(), ElementsAre());

    // Dead handlers leave the list at the next change, and a new owner in the old one's place is not taken for it.
    auto newcomer = std::make_unique<Ear>("newcomer");
    signal.Add(newcomer.get(), &Ear::HearOther);
    signal();
    EXPECT_THAT(Take(), ElementsAre("newcomer other"));
}

TEST_F(SignalTest, ASignalFreedDuringItsOwnRaiseFinishesIt) {
    struct Holder {
        Signal<> changed;
    };
    auto holder = std::make_unique<Holder>();
    Ear a("a");
    holder->changed.Add([&] { holder.reset(); });
    holder->changed.Add(&a, &Ear::Hear);
    holder->changed();
    EXPECT_THAT(Take(), ElementsAre("a"));
}

TEST(Action, IsEmptyWithoutACallOrOnceItsOwnerIsGone) {
    EXPECT_FALSE(Action<>());
    auto owner = std::make_unique<Ear>("owner");
    const Action<> action(owner.get(), &Ear::Hear);
    EXPECT_TRUE(action);
    EXPECT_EQ(action, Action<>(owner.get(), &Ear::Hear));
    owner.reset();
    EXPECT_FALSE(action);
    action(); // does nothing
}

} // namespace
} // namespace Engine
