// The game on a desktop. It takes no arguments and reads no configuration: what it needs, it asks of the machine.
#include "app/Startup.h"
#include "engine/Application.h"
#include "engine/audio/SoundOutput.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Data.h"
#include "engine/services/OutsideServices.h"
#include "engine/storage/Table.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLoop.h"
#include "platform/desktop/Window.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalConsentPlatform.h"
#include "platform/services/LocalDebugConsole.h"
#include "platform/services/LoggedAnalytics.h"
#include "platform/services/LoggedNotifications.h"
#include "platform/services/RumbleHaptics.h"

#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

using namespace Engine;

// Returns the exit code as well as printing the problem, so that a handler in main can end the
// program with a single return.
int Fail(std::string_view problem) {
    fmt::print(stderr, "{}\n", problem);
    return 1;
}

} // namespace

int main() {
    // Everything the game runs on is local to this block. When an exception leaves it, the objects
    // are destroyed in reverse order of declaration before a handler prints, so the device goes
    // before the window it was given.
    try {
        Desktop::CatchStopSignals();
        Desktop::Window window;
        Renderer renderer;
        Desktop::DesktopDevice device(window);
        Services::RumbleHaptics haptics;
        Services::LoggedNotifications notifications;
        Services::LocalDebugConsole console;
        Services::LocalAds ads;
        Services::LocalConsentPlatform consent;
        Services::LoggedAnalytics analytics;
        // Takes the addresses of the locals above, which therefore have to outlive the main loop.
        // One analytics object serves all four analytics slots.
        SetCurrentServices({.haptics = &haptics,
                            .notifications = &notifications,
                            .console = &console,
                            .ads = &ads,
                            .consent = &consent,
                            .appMetrica = &analytics,
                            .appsFlyer = &analytics,
                            .firebase = &analytics,
                            .facebook = &analytics});
        Application::Start(device);
        // The pointer here keeps ownership and SetCurrent gets only the bare address. Declared
        // last, the sound output is the first of these objects to be destroyed.
        const std::unique_ptr<SoundOutput> sound = MakeSoundOutput();
        SoundOutput::SetCurrent(sound.get());
        Zorvek::Startup::RegisterContent();
        Zorvek::Startup::StartManagers();
        Zorvek::Startup::StartGame();
        // The loop's result becomes the exit code of the program.
        return Desktop::RunLoop(device, window, renderer);
    } catch (const Desktop::DesktopError& error) {
        // Handlers are tried from top to bottom, so the one for std::exception must stay last, or
        // it would take the errors derived from it and their own messages would be lost.
        return Fail(error.what());
    } catch (const RenderError& error) {
        return Fail(error.what());
    } catch (const StoreError& error) {
        return Fail(fmt::format("Zorvek cannot open its saved progress: {}", error.what()));
    } catch (const DataError& error) {
        return Fail(fmt::format("Zorvek's resources are damaged: {}", error.what()));
    } catch (const std::exception& error) {
        return Fail(fmt::format("Zorvek could not start: {}", error.what()));
    }
}
