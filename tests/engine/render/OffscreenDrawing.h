// An OpenGL ES 3 context on SDL's offscreen driver with a renderer on it, for tests and screenshots that draw.
#pragma once

#include "engine/render/Renderer.h"
#include "platform/desktop/Window.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace Engine::Testing {

// Under the sanitizers, the system's graphics driver and the leak check at exit do not get on: the driver keeps
// allocations of its own until the end, and its thread-local storage makes the check itself crash. A process that
// has drawn therefore ends before that check, with the status its tests earned; processes that do not draw, such as
// the tests of what is gathered for drawing, keep the check.
inline void SkipLeakCheckAtExit() {
    Zorvek::Tests::SkipLeakCheck();
#if defined(__SANITIZE_ADDRESS__)
    static const bool isSkipped = [] {
        // Handlers run last-registered first, so this one runs before the leak check's.
        std::atexit([] {
            std::fflush(nullptr);
            std::_Exit(testing::UnitTest::GetInstance()->Passed() ? EXIT_SUCCESS : EXIT_FAILURE);
        });
        return true;
    }();
    (void)isSkipped;
#endif
}

struct OffscreenDrawing {
    explicit OffscreenDrawing(Pixels size) : window((SkipLeakCheckAtExit(), size)) {}

    Desktop::Window window;
    // Tests and pictures see the game as a phone's GPU draws it, whatever draws it here.
    Renderer renderer{SoftwareDrawing::AsOnAGpu};
};

} // namespace Engine::Testing
