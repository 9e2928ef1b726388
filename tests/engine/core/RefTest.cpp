/*
 * Checks that a Ref notices the death of its target and never takes a later object for it.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine {
namespace {

struct Target : Tracked {};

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
    // Even if this target is given the slot the first one left, the old ref must stay empty while
    // a new one works.
    auto second = std::make_unique<Target>();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<Target>(*second));
}

} // namespace
} // namespace Engine
