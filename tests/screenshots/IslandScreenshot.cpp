// A tropical island from the level camera: a bent snake, fruit, palms, rocks, tufts and flowers, in the sun with
// shadows. Drawn offscreen into island.png, with what the frame cost.
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/screenshots/IslandScene.h"
#include "tests/support/TestDevice.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>

namespace Engine {
namespace {

constexpr Pixels PictureSize{540, 960};

TEST(IslandScreenshot, TropicalIslandWithASnakeAndFruit) {
    Zorvek::Tests::TestDevice device;
    device.screenSize = PictureSize;
    Device::SetCurrent(&device);
    Screen::qualityLevel = 1;
    Testing::OffscreenDrawing drawing(PictureSize);
    Renderer& renderer = drawing.renderer;
    SceneObject root("Island");

    Screenshots::BuildIsland(root);

    // The first frame uploads the meshes; the time is that of the frames after it.
    constexpr int TimedFrames = 10;
    renderer.Draw(PictureSize);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < TimedFrames; ++frame)
        renderer.Draw(PictureSize);
    const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start) / TimedFrames;
    SavePng(renderer.CaptureScreen(), "island.png");

    const FrameStats& stats = renderer.Stats();
    fmt::print("island.png: {} draw calls, {} triangles, {} renderers drawn, {} culled, {:.0f} ms a frame\n",
               stats.drawCalls, stats.triangles, stats.instances, stats.culled, took.count());
    // A level frame's budget, shadow map included.
    EXPECT_LE(stats.drawCalls, 100);
    EXPECT_LE(stats.triangles, 100000);
    Device::SetCurrent(nullptr);
}

} // namespace
} // namespace Engine
