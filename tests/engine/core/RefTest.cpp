#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine {
namespace {

struct Target : Tracked {
    int calls = 0;
    void Hit() { ++calls; }
};

TEST(Ref, ReadsAsEmptyOnceItsTargetIsGone) {
    auto target = std::make_unique<Target>();
    Ref<Target> ref(*target);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref.Get(), target.get());
    target.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(*ref, std::logic_error);
}

TEST(Ref, StaysEmptyWhenItsSlotServesANewTarget) {
    auto first = std::make_unique<Target>();
    Ref<Target> ref(*first);
    first.reset();
    auto second = std::make_unique<Target>();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<Target>(*second));
}

TEST(Signal, HandlerRemovedDuringDeliveryStillRunsThisTimeOnly) {
    Signal<> signal;
    int later = 0;
    auto target = std::make_unique<Target>();
    signal.Add(target.get(), &Target::Hit);
    signal.Add([&] { signal.Remove(target.get(), &Target::Hit); });
    signal.Add([&] { ++later; });
    signal();
    signal();
    EXPECT_EQ(target->calls, 1);
    EXPECT_EQ(later, 2);
}

TEST(Signal, RemovesTheLastRegistrationFirstAndSkipsDeadOwners) {
    Signal<> signal;
    auto target = std::make_unique<Target>();
    signal.Add(target.get(), &Target::Hit);
    signal.Add(target.get(), &Target::Hit);
    signal.Remove(target.get(), &Target::Hit);
    signal();
    EXPECT_EQ(target->calls, 1);
    signal.Add(target.get(), &Target::Hit);
    target.reset();
    signal(); // the owner is gone: nothing to call, nothing to crash
    EXPECT_FALSE(signal.IsEmpty());
}

} // namespace
} // namespace Engine
