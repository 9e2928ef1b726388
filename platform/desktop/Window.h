// The desktop's one window and its OpenGL ES 3.0 context, with SDL brought up for them and let go after them.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

struct SDL_Window;

namespace Engine::Desktop {

// The game cannot run on this machine as it is set up; the message tells the player what to change.
struct DesktopError : std::runtime_error {
    using runtime_error::runtime_error;
};

class Window {
public:
    // A resizable portrait window titled "Zorvek" that fits the display. Throws a DesktopError when there is no
    // display or no OpenGL ES 3.
    Window();
    // A window that is never shown, on SDL's offscreen driver: drawing needs no display, for tests and pictures.
    explicit Window(Pixels offscreenSize);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    std::uint32_t Id() const;
    // The size of what is drawn, which may be larger than the window's size in screen units.
    Pixels DrawableSize() const;
    // Screen units to drawable pixels, for mouse positions.
    Vector2 PixelsPerUnit() const;
    // Refreshes of the display a second; 60 when the display does not say.
    int RefreshRate() const;

    // Waits for `interval` refreshes at each swap; false when the driver cannot.
    bool SetSwapInterval(int interval);
    void Swap();

private:
    // Brings up SDL's video for the window's lifetime; declared first, so it goes last.
    struct Video {
        // Null for the driver that SDL chooses.
        explicit Video(const char* driver);
        Video(const Video&) = delete;
        ~Video();
    };

    // Creates the window and its context, checking that the context really is OpenGL ES 3.
    void Open(Pixels size, std::uint32_t flags);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace Engine::Desktop
