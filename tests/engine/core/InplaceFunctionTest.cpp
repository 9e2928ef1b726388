#include "engine/core/InplaceFunction.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace Engine {
namespace {

// What it holds lives as long as a copy of the function does, and no longer.
TEST(InplaceFunction, KeepsWhatItCallsAliveThroughCopiesMovesAndAssignments) {
    auto held = std::make_shared<int>(2);
    const std::weak_ptr<int> watch = held;
    {
        InplaceFunction<int(int)> times = [held = std::move(held)](int value) { return value * *held; };
        EXPECT_TRUE(times);
        EXPECT_EQ(times(4), 8);

        InplaceFunction<int(int)> copy = times;
        EXPECT_EQ(watch.use_count(), 2);
        InplaceFunction<int(int)> moved = std::move(times);
        EXPECT_FALSE(times); // NOLINT(bugprone-use-after-move): a moved-from function is empty
        EXPECT_EQ(watch.use_count(), 2);
        EXPECT_EQ(moved(5), 10);

        copy = [](int value) { return value + 1; };
        EXPECT_EQ(watch.use_count(), 1);
        EXPECT_EQ(copy(5), 6);
        copy = moved;
        EXPECT_EQ(watch.use_count(), 2);
        moved = InplaceFunction<int(int)>();
        EXPECT_FALSE(moved);
        EXPECT_EQ(watch.use_count(), 1);
        EXPECT_EQ(copy(3), 6);
    }
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace Engine
