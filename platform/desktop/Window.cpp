/*
 * Starts SDL's video, opens one window with an OpenGL ES context and answers questions about its
 * size and refresh rate. Both constructors go through Open and differ in the driver, the size and
 * the flags. Failures while starting up throw a DesktopError with SDL's reason where it gives one,
 * whereas the later queries fall back to values that callers can divide by.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace Engine::Desktop {

namespace {

// The window takes this share of the display's usable height, and keeps a phone's 9:16 shape.
constexpr float ShareOfDisplayHeight = 0.85f;
constexpr float WidthPerHeight = 9.0f / 16.0f;
constexpr int FallbackRefreshRate = 60;

std::string SdlProblem() {
    const std::string problem = SDL_GetError();
    return problem.empty() ? "no reason given" : problem;
}

SDL_Rect UsableDisplayBounds() {
    SDL_Rect bounds{0, 0, 0, 0};
    // The usable bounds leave out taskbars and docks; without them the whole display serves.
    // FittingSize turns even an empty rectangle into at least 1 by 1.
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0)
        SDL_GetDisplayBounds(0, &bounds);
    return bounds;
}

Pixels FittingSize(const SDL_Rect& display) {
    float height = static_cast<float>(display.h) * ShareOfDisplayHeight;
    const float widestAllowed = static_cast<float>(display.w) * ShareOfDisplayHeight;
    // On a 1920 by 1080 display the height is 918 and the width 516. On a narrow one of 400 by
    // 1000, the width for a height of 850 would be 478, above the 340 allowed, so the height
    // shrinks to about 604.
    if (height * WidthPerHeight > widestAllowed)
        height = widestAllowed / WidthPerHeight;
    return {std::max(1, static_cast<int>(height * WidthPerHeight)), std::max(1, static_cast<int>(height))};
}

// These have to be set before the window is created, since SDL uses them to choose its pixel
// format.
void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

} // namespace

// The hints come before SDL_Init, which picks the video driver and sets up signal handling as it
// starts.
Window::Video::Video(const char* driver) {
    if (driver)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    // The loop handles SIGINT and SIGTERM itself, so that they save before the game ends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A phone has no mouse: touches must not come back as clicks too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw DesktopError("Zorvek needs a display: set DISPLAY, or SDL_VIDEODRIVER=offscreen (" + SdlProblem() + ")");
}

Window::Video::~Video() {
    SDL_Quit();
}

// The handles start out null, and a unique_ptr does not call its deleter on null, so a throw from
// Open releases only what was made by then.
Window::Window() : video(nullptr), window(nullptr, &SDL_DestroyWindow), context(nullptr, &SDL_GL_DeleteContext) {
    Open(FittingSize(UsableDisplayBounds()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Window::Window(Pixels offscreenSize)
    : video("offscreen"), window(nullptr, &SDL_DestroyWindow), context(nullptr, &SDL_GL_DeleteContext) {
    // The maximum is taken for each side on its own: 0 by 500 becomes 1 by 500.
    Open(glm::max(offscreenSize, Pixels(1)), SDL_WINDOW_HIDDEN);
}

void Window::Open(Pixels size, std::uint32_t flags) {
    AskForOpenGlEs3();
    window.reset(SDL_CreateWindow("Zorvek", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | flags));
    if (!window)
        throw DesktopError("Zorvek could not open its window: " + SdlProblem());

    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        throw DesktopError("Zorvek needs OpenGL ES 3.0, which this machine does not offer: " + SdlProblem());
    // The attributes are only a request, so the context is asked what it really is. A failed query
    // leaves the zeros, which the check below rejects.
    int major = 0;
    int profile = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    if (major < 3 || profile != SDL_GL_CONTEXT_PROFILE_ES)
        throw DesktopError("Zorvek needs OpenGL ES 3.0, and this machine offers an older version");
}

std::uint32_t Window::Id() const {
    return SDL_GetWindowID(window.get());
}

Pixels Window::DrawableSize() const {
    Pixels size{1, 1};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, Pixels(1));
}

Vector2 Window::PixelsPerUnit() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    // A window without an area would divide by zero below, so units and pixels then count as
    // equal.
    if (width <= 0 || height <= 0)
        return {1, 1};
    return Vector2(DrawableSize()) / Vector2(static_cast<float>(width), static_cast<float>(height));
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    // SDL gives a rate of 0 when it is unknown, and the frame loop divides by this result.
    if (SDL_GetWindowDisplayMode(window.get(), &mode) != 0 || mode.refresh_rate <= 0)
        return FallbackRefreshRate;
    return mode.refresh_rate;
}

// Applies to the current context, which creating it in Open has made current on that thread.
bool Window::SetSwapInterval(int interval) {
    return SDL_GL_SetSwapInterval(interval) == 0;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window.get());
}

} // namespace Engine::Desktop
