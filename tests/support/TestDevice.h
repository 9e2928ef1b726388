// A device that a test controls: its clock, chance, screen, memory, locale, network and folders are plain settings,
// and its events are whatever the test sends.
#pragma once

#include "engine/device/Device.h"

namespace Zorvek::Tests {

using namespace Engine;

// What a phone is like. A Phone keeps these across its launches; only `now` comes back from a launch.
struct PhoneSettings {
    DateTime now = MakeDateTime(2027, 3, 14, 9, 0, 0);
    std::uint64_t seed = 1;
    Pixels screenSize{1080, 1920};
    int memoryMegabytes = 4096;
    Engine::Locale locale{"en", "US"};
    bool isNetworkReachable = true;
    std::filesystem::path dataFolder;
    // The game's own resources unless a test gives a folder of its own.
    std::filesystem::path resourceFolder = BuiltResourceFolder();

    // The resources beside the running program.
    static std::filesystem::path BuiltResourceFolder();
};

class TestDevice final : public Device, public PhoneSettings {
public:
    explicit TestDevice(const PhoneSettings& settings = {}) : PhoneSettings(settings) {}

    // Arrives with the next poll.
    void Send(DeviceEvent event) { pending.push_back(std::move(event)); }

    void PollEvents(std::vector<DeviceEvent>& events) override;
    Pixels ScreenSize() const override { return glm::max(screenSize, Pixels(1)); }
    int MemoryMegabytes() const override { return memoryMegabytes; }
    Engine::Locale Locale() const override { return locale; }
    bool IsNetworkReachable() const override { return isNetworkReachable; }
    DateTime LocalTime() const override { return now; }
    std::uint64_t RandomSeed() const override { return seed; }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    std::filesystem::path ResourceFolder() const override { return resourceFolder; }
    void KeepScreenAwake() override { isScreenKeptAwake = true; }
    void SetTextInput(bool isOn) override { isTextInputOn = isOn; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    bool isScreenKeptAwake = false;
    bool isTextInputOn = false;
    std::vector<std::string> openedUrls;

private:
    std::vector<DeviceEvent> pending;
};

} // namespace Zorvek::Tests
