#include "engine/core/Random.h"

#include "tests/engine/device/FakeDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace Engine {
namespace {

std::vector<int> Draws(int count) {
    std::vector<int> draws;
    for (int index = 0; index < count; ++index)
        draws.push_back(Random::Range(0, 1000));
    return draws;
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random::Seed(42);
    const auto first = Draws(50);
    Random::Seed(42);
    EXPECT_EQ(Draws(50), first);
    Random::Seed(43);
    EXPECT_NE(Draws(50), first);
}

// The game's sequence is seeded once per process; the thread-safe death test style runs the check in a fresh one.
TEST(Random, IsSeededFromTheDeviceUnlessToldOtherwise) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto drawUnseeded = [] {
        Testing::FakeDevice device;
        device.seed = 7;
        const int first = Random::Range(0, 1000);
        std::exit(first == RandomSequence(7).Range(0, 1000) ? 0 : 1);
    };
    EXPECT_EXIT(drawUnseeded(), testing::ExitedWithCode(0), "");
}

// Pins the sequence: a change here changes every level's scatter of fruit, and a machine that drew otherwise would
// play another game from the same seed.
TEST(Random, DrawsAreTheSameOnEveryMachine) {
    RandomSequence sequence(2027);
    std::vector<int> draws;
    for (int index = 0; index < 5; ++index)
        draws.push_back(sequence.Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{34, 88, 22, 92, 72}));
    EXPECT_FLOAT_EQ(RandomSequence(2027).Value(), 0.348212421f);
}

TEST(Random, RangesKeepTheirBounds) {
    RandomSequence sequence(1);
    std::set<int> seen;
    for (int index = 0; index < 2000; ++index) {
        const int draw = sequence.Range(-3, 3);
        ASSERT_GE(draw, -3);
        ASSERT_LT(draw, 3);
        seen.insert(draw);
        const float value = sequence.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        const float ranged = sequence.Range(2.0f, 4.0f);
        ASSERT_GE(ranged, 2.0f);
        ASSERT_LE(ranged, 4.0f);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(sequence.Range(5, 5), 5);
    EXPECT_EQ(sequence.Range(5, 2), 5);
    const int wide = sequence.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, IndexInStaysWithinTheList) {
    Random::Seed(3);
    const std::vector<int> list(4);
    for (int index = 0; index < 100; ++index) {
        const int drawn = Random::IndexIn(list);
        ASSERT_GE(drawn, 0);
        ASSERT_LT(drawn, 4);
    }
}

} // namespace
} // namespace Engine
