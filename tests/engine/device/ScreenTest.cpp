/*
 * Runs Screen through a table of screens and scales, each read from a device made current for one
 * row. Device and scale are global state, so the fixture resets both.
 */
#include "engine/device/Screen.h"
#include "tests/support/TestDevice.h"

#include <gtest/gtest.h>

namespace Zorvek::Tests {
namespace {

struct Scaling {
    Pixels screen;
    float scale;
    Pixels expected;
};

class ScreenScaledSize : public testing::TestWithParam<Scaling> {
protected:
    // The test's device is a local of its body and is already gone here, so the current pointer
    // must not outlive this step.
    void TearDown() override {
        Device::SetCurrent(nullptr);
        Screen::resolutionScale = 1;
    }
};

TEST_P(ScreenScaledSize, ScalesEachSideTruncatedAndNeverBelowOnePixel) {
    TestDevice device;
    device.screenSize = GetParam().screen;
    Device::SetCurrent(&device);
    Screen::resolutionScale = GetParam().scale;
    EXPECT_EQ(Screen::Size(), GetParam().screen);
    EXPECT_EQ(Screen::ScaledSize(), GetParam().expected);
}

// Half of 1001 by 999 is cut to 500 by 499.
INSTANTIATE_TEST_SUITE_P(Table, ScreenScaledSize,
                         testing::Values(Scaling{{1080, 1920}, 1, {1080, 1920}},
                                         Scaling{{1080, 1920}, 0.85f, {918, 1632}},
                                         Scaling{{1080, 1920}, 0.75f, {810, 1440}},
                                         Scaling{{1001, 999}, 0.5f, {500, 499}}, Scaling{{3, 5}, 0.1f, {1, 1}}));

} // namespace
} // namespace Zorvek::Tests
