#include "platform/desktop/DesktopLoop.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Window.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace Engine::Desktop {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int FallbackFrameRate = 60;

volatile std::sig_atomic_t isStopSignalled = 0;

void OnStopSignal(int) {
    isStopSignalled = 1;
}

// The time from one frame to the next that the screen settings ask for.
Seconds FrameInterval(const Window& window) {
    if (Screen::verticalSyncCount > 0)
        return Seconds(static_cast<double>(Screen::verticalSyncCount) / window.RefreshRate());
    const int rate = Screen::targetFrameRate > 0 ? Screen::targetFrameRate : FallbackFrameRate;
    return Seconds(1.0 / rate);
}

// Waits for the next refresh when the settings ask for it; the sleep that follows then still keeps a driver that
// does not wait from spinning.
class Pacer {
public:
    explicit Pacer(Window& window) : window(window), nextFrame(Clock::now()) {}

    void WaitForNextFrame() {
        if (Screen::verticalSyncCount != swapInterval) {
            swapInterval = Screen::verticalSyncCount;
            window.SetSwapInterval(swapInterval > 0 ? swapInterval : 0);
        }
        const auto interval = std::chrono::duration_cast<Clock::duration>(FrameInterval(window));
        const auto now = Clock::now();
        nextFrame += interval;
        // After a stall, start counting afresh instead of rushing to catch up.
        if (nextFrame < now - interval)
            nextFrame = now;
        std::this_thread::sleep_until(nextFrame);
    }

private:
    Window& window;
    Clock::time_point nextFrame;
    int swapInterval = -1;
};

} // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int RunLoop(DesktopDevice& device, Window& window, Renderer& renderer) {
    Pacer pacer(window);
    auto frameStart = Clock::now();
    Seconds measured = FrameInterval(window);
    bool hasShownAScene = false;
    int lastDrawnScene = -1;
    Application::RunFrame(measured.count());
    while (!isStopSignalled && !device.IsCloseRequested() && !Application::IsQuitting()) {
        // The picture of the frame just run is sent to the driver, and the next frame runs while the driver draws
        // it: a driver that draws in software does so on threads of its own, which would else sit idle during the
        // frame's work while the main thread waited for them at the end. The first picture after a switch to another
        // scene goes to the screen before the next frame runs, so that the scene shows as soon as it has loaded rather
        // than after the work of its first frame, where everything in it starts.
        const int drawnScene = Scenes::CurrentIndex();
        const bool isNewScene = drawnScene != lastDrawnScene;
        lastDrawnScene = drawnScene;
        renderer.Draw(window.DrawableSize());
        if (isNewScene) {
            window.Swap();
            // How long the game takes to start is timed to this line.
            if (!hasShownAScene && drawnScene >= 0) {
                hasShownAScene = true;
                Log::Info("The first frame of scene {} is on screen", drawnScene);
            }
        }
        Application::RunFrame(measured.count());
        // What the next picture draws is worked out, and its shadows drawn, while the driver finishes this one.
        renderer.Prepare(window.DrawableSize());
        if (!isNewScene)
            window.Swap();
        pacer.WaitForNextFrame();
        const auto now = Clock::now();
        measured = now - frameStart;
        frameStart = now;
    }
    Application::Stop();
    return 0;
}

} // namespace Engine::Desktop
