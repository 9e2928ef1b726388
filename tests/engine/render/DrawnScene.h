// A render scene that is drawn for real: one offscreen window and renderer for the whole suite, and a device whose
// screen has the window's size, so that cameras that draw to the screen take their shape from it. What a test changes
// of the screen's settings and of the ambient light is put back after it.
#pragma once

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/TestDevice.h"

#include <memory>

namespace Engine::Testing {

template <int Width, int Height>
class DrawnScene : public RenderScene {
protected:
    static constexpr Pixels PictureSize{Width, Height};

    static void SetUpTestSuite() { drawing = std::make_unique<OffscreenDrawing>(PictureSize); }
    static void TearDownTestSuite() { drawing.reset(); }
    void SetUp() override {
        device.screenSize = PictureSize;
        Device::SetCurrent(&device);
    }
    void TearDown() override {
        Device::SetCurrent(nullptr);
        Screen::qualityLevel = 1;
        Screen::resolutionScale = 1;
        AmbientLight::Current() = {};
    }

    Zorvek::Tests::TestDevice device;
    static inline std::unique_ptr<OffscreenDrawing> drawing;
};

} // namespace Engine::Testing
