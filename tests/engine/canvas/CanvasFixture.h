// A canvas on a screen the test sizes, with touches delivered as the frame delivers them.
#pragma once

#include "engine/canvas/Controls.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/input/Input.h"
#include "tests/engine/FrameLoop.h"
#include "tests/support/TestDevice.h"

#include <string>
#include <vector>

namespace Engine::Testing {

class CanvasFixture : public CoreTest {
protected:
    CanvasFixture() {
        Device::SetCurrent(&device);
        root.Add<Canvas>();
    }
    ~CanvasFixture() override {
        // Every finger goes up, so that no touch is left for the next test.
        Frame({});
        Device::SetCurrent(nullptr);
    }

    // One frame: the device's events, then the canvas, then the rest of the frame.
    void Frame(std::vector<DeviceEvent> events) {
        Input::BeginFrame(events);
        Canvas::DispatchPointerEvents();
        RunFrame();
    }
    void Down(Vector2 at, std::int64_t finger = 0) { Frame({FingerEvent{FingerEvent::Kind::Down, finger, at}}); }
    void MoveTo(Vector2 at, std::int64_t finger = 0) { Frame({FingerEvent{FingerEvent::Kind::Move, finger, at}}); }
    void Up(Vector2 at, std::int64_t finger = 0) {
        Frame({FingerEvent{FingerEvent::Kind::Up, finger, at}});
        Frame({});
    }
    void Tap(Vector2 at) {
        Down(at);
        Up(at);
    }
    void Tap(const SceneObject& object) { Tap(Middle(object)); }
    void Drag(Vector2 from, Vector2 to, int steps = 5) {
        Down(from);
        for (int step = 1; step <= steps; ++step)
            MoveTo(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Up(to);
    }

    static Vector2 Middle(const SceneObject& object) { return object.Require<RectTransform>().ScreenRect().Center(); }

    // A button with an image that takes touches, counting its clicks.
    SceneObject& AddButton(SceneObject& parent, std::string name, const Box& box, int& clicks) {
        SceneObject& object = AddWidget(parent, std::move(name), box);
        object.Add<Image>().blocksTouches = true;
        object.Add<Button>().onClick.Add([&clicks] { ++clicks; });
        return object;
    }

    Zorvek::Tests::TestDevice device;
    SceneObject root{"Screen"};
};

} // namespace Engine::Testing
