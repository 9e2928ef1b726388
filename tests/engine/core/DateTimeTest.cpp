/*
 * Pins how times are written as text, how spans become whole seconds, and how a time splits into
 * day and hour, then checks that WallClock follows the current device.
 */
#include "engine/core/DateTime.h"

#include "tests/engine/device/FakeDevice.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, FormatsAsDateAndTimeOfDay) {
    EXPECT_EQ(FormatDateTime(MakeDateTime(2027, 3, 14, 9, 26, 53)), "2027-03-14 09:26:53");
    EXPECT_EQ(FormatDateTime(EarliestDateTime), "0001-01-01 00:00:00");
    // 2024 is a leap year, so the second after the end of 28 February falls on the 29th.
    EXPECT_EQ(FormatDateTime(MakeDateTime(2024, 2, 28, 23, 59, 59) + 1s), "2024-02-29 00:00:00");
    // Parts of a second are dropped, not rounded up into the next one.
    EXPECT_EQ(FormatDateTime(MakeDateTime(2027, 12, 31, 23, 59, 59) + 999ms), "2027-12-31 23:59:59");
}

TEST(DateTime, WholeSecondsRoundTowardZeroAndStayWithinAnInt) {
    EXPECT_EQ(WholeSeconds(1999ms), 1);
    EXPECT_EQ(WholeSeconds(-1999ms), -1);
    // An int of seconds holds about 68 years. The span between the two ends is longer, so it stops
    // at the limit instead of wrapping round.
    EXPECT_EQ(WholeSeconds(LatestDateTime - EarliestDateTime), std::numeric_limits<int>::max());
    EXPECT_EQ(WholeSeconds(EarliestDateTime - LatestDateTime), std::numeric_limits<int>::min());
}

TEST(DateTime, DateAndHourOfATime) {
    const DateTime time = MakeDateTime(2027, 3, 14, 9, 26, 53);
    EXPECT_EQ(DateOf(time), MakeDateTime(2027, 3, 14));
    EXPECT_EQ(HourOf(time), 9);
    EXPECT_DOUBLE_EQ(TotalSeconds(time - DateOf(time)), 9 * 3600 + 26 * 60 + 53);
}

TEST(WallClock, ReadsTheCurrentDevicesClock) {
    Testing::FakeDevice device;
    EXPECT_EQ(WallClock::Now(), device.now);
    device.now += 25h;
    // The fake clock starts at 09:26:53 on 14 March, so 25 hours later both day and hour have
    // moved on by one.
    EXPECT_EQ(FormatDateTime(WallClock::Now()), "2027-03-15 10:26:53");
}

} // namespace
} // namespace Engine
