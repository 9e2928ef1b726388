// Lays a screen out again whenever the canvas changes shape: for the screens whose phone arrangement would leave a tall
// or a wide window mostly empty. The screen's builder says how it stands for a given canvas size.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <functional>

namespace Zorvek::Scripts::UI {

class ScreenShapeLayout final : public Behaviour {
public:
    // Given the canvas's size in units; called when the screen shows and whenever that size changes.
    using Arrange = std::function<void(Vector2 canvasSize)>;

    explicit ScreenShapeLayout(Arrange arrange) : arrange(std::move(arrange)) {}

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void ArrangeFor(Vector2 canvasSize);

    Arrange arrange;
    Vector2 arrangedFor{};
};

} // namespace Zorvek::Scripts::UI
