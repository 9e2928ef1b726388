/*
 * Runs the graphics setup against a fake device with a chosen amount of memory and checks the
 * frame rate, resolution scale, vertical sync and wake lock that come of it.
 */
#include "framework/Scripts/Systems/GraphicsManager.h"

#include "engine/device/Screen.h"
#include "tests/engine/device/FakeDevice.h"

#include <gtest/gtest.h>

namespace Brantel::Scripts::Systems {
namespace {

class MeasuredDevice : public Engine::Testing::FakeDevice {
public:
    int MemoryMegabytes() const override { return memory; }
    void KeepScreenAwake() override { keptAwake = true; }

    int memory = 0;
    bool keptAwake = false;
};

TEST(GraphicsManager, MemoryFrom1500MegabytesGetsTheSmootherSettings) {
    // The screen settings are static and outlive the test, so they are kept here and put back at
    // the end.
    const int frameRate = Screen::targetFrameRate;
    const int syncCount = Screen::verticalSyncCount;
    const float scale = Screen::resolutionScale;
    struct Case {
        int memory;
        int frameRate;
        float scale;
    };
    // 1499 and 1500 sit on either side of the limit, which itself belongs to the higher tier.
    for (const Case& each :
         {Case{512, 30, 0.75f}, Case{1499, 30, 0.75f}, Case{1500, 60, 0.85f}, Case{8192, 60, 0.85f}}) {
        MeasuredDevice device;
        device.memory = each.memory;
        // Starts at a value other than the expected zero, so that the check proves Initialize
        // wrote it.
        Screen::verticalSyncCount = 1;
        GraphicsManager::Initialize();
        EXPECT_TRUE(device.keptAwake);
        EXPECT_EQ(Screen::verticalSyncCount, 0);
        EXPECT_EQ(Screen::targetFrameRate, each.frameRate) << each.memory << " MB";
        EXPECT_FLOAT_EQ(Screen::resolutionScale, each.scale) << each.memory << " MB";
    }
    Screen::targetFrameRate = frameRate;
    Screen::verticalSyncCount = syncCount;
    Screen::resolutionScale = scale;
}

} // namespace
} // namespace Brantel::Scripts::Systems
