// What the measurements share: a launch of the game in the headless app, drawing in software as the desktop game
// does, and the memory the process holds.
#pragma once

#include "benchmarks/measure/Child.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/Window.h"
#include "tests/support/App.h"

#include <functional>

namespace Zorvek::Measure {

// Runs `body` in a launch of its own on the phone: the whole game up to its first scene, with a sound output and
// haptics that keep no record of what they were asked, as a phone's do not.
Figures Launched(const Tests::PhoneSettings& phone, const std::function<Figures(Tests::App&)>& body);

// A window on SDL's offscreen driver, drawn into by the game's renderer through Mesa's software OpenGL.
class Drawing {
public:
    explicit Drawing(Engine::Pixels size);

    // Draws the frame that the game left and waits until every pixel of it is there.
    void Draw();
    // The same in two halves, so that the game's next frame can run between them as in the desktop loop: the frame
    // is sent to the driver; then, after the next frame's work, what that frame will draw is worked out while the
    // driver finishes the one sent, which is waited for.
    void Send();
    void Finish();
    const Engine::FrameStats& Stats() const { return renderer.Stats(); }

private:
    Engine::Pixels size;
    Engine::Desktop::Window window;
    Engine::Renderer renderer;
};

// The process's resident memory now and at its peak, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();

} // namespace Zorvek::Measure
