// The game on a desktop. It takes no arguments and reads no configuration: what it needs, it asks of the machine.
#include "app/Startup.h"
#include "engine/Application.h"
#include "engine/resources/Data.h"
#include "engine/storage/Table.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLoop.h"
#include "platform/desktop/SilentSound.h"
#include "platform/desktop/Window.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalConsentPlatform.h"
#include "platform/services/LoggedAnalytics.h"

#include <fmt/core.h>

#include <cstdio>

namespace {

using namespace Engine;

int Fail(std::string_view problem) {
    fmt::print(stderr, "{}\n", problem);
    return 1;
}

} // namespace

int main() {
    try {
        Desktop::CatchStopSignals();
        Desktop::Window window;
        Desktop::DesktopDevice device(window);
        Desktop::SilentSound sound;
        Services::LocalAds ads;
        Services::LocalConsentPlatform consent;
        Services::LoggedAnalytics analytics;
        AdNetwork::SetCurrent(&ads);
        ConsentPlatform::SetCurrent(&consent);
        AppMetricaService::SetCurrent(&analytics);
        AppsFlyerService::SetCurrent(&analytics);
        FirebaseService::SetCurrent(&analytics);
        FacebookService::SetCurrent(&analytics);
        Application::Start(device, sound);
        Zorvek::Startup::RegisterContent();
        Zorvek::Startup::StartManagers();
        Zorvek::Startup::StartGame();
        return Desktop::RunLoop(device, window);
    } catch (const Desktop::DesktopError& error) {
        return Fail(error.what());
    } catch (const StoreError& error) {
        return Fail(fmt::format("Zorvek cannot open its saved progress: {}", error.what()));
    } catch (const DataError& error) {
        return Fail(fmt::format("Zorvek's resources are damaged: {}", error.what()));
    }
}
