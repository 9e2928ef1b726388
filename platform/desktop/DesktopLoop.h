// The desktop's frame loop: runs the application a frame at a time, paced to the screen settings, until the player
// closes the window or the process is asked to stop.
#pragma once

namespace Engine {
class Renderer;
}

namespace Engine::Desktop {

class DesktopDevice;
class Window;

// From here on, SIGINT and SIGTERM end the loop as closing the window does, rather than the process at once.
void CatchStopSignals();

// Each frame is run and then drawn, the next frame running while the driver draws it. Once the loop ends, the app goes
// to the background as on a phone, which saves. Gives the exit status.
int RunLoop(DesktopDevice& device, Window& window, Renderer& renderer);

} // namespace Engine::Desktop
