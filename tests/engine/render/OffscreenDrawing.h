// An OpenGL ES 3 context on SDL's offscreen driver with a renderer on it, for tests and screenshots that draw.
#pragma once

#include "engine/render/Renderer.h"
#include "platform/desktop/Window.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine::Testing {

// The system's graphics driver keeps allocations of its own until the process ends, where the leak check would
// report them. What is allocated while this lives is left out of that check; tests that do not draw keep it whole.
class LeakCheckPause {
public:
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckPause() {
        __lsan_disable();
    }
    ~LeakCheckPause() {
        __lsan_enable();
    }
#else
    LeakCheckPause() = default;
#endif
    LeakCheckPause(const LeakCheckPause&) = delete;
};

struct OffscreenDrawing {
    explicit OffscreenDrawing(Pixels size) : window(size) {}

    LeakCheckPause pause;
    Desktop::Window window;
    Renderer renderer;
};

} // namespace Engine::Testing
