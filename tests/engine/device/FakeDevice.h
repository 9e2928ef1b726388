// A device with nothing behind it but a clock, a seed and a resource folder that a test sets. It makes itself current
// for its lifetime.
#pragma once

#include "engine/device/Device.h"

namespace Engine::Testing {

class FakeDevice : public Device {
public:
    FakeDevice() { Device::SetCurrent(this); }
    FakeDevice(const FakeDevice&) = delete;
    ~FakeDevice() override { Device::SetCurrent(nullptr); }

    void PollEvents(std::vector<DeviceEvent>&) override {}
    Pixels ScreenSize() const override { return {1080, 1920}; }
    int MemoryMegabytes() const override { return 4096; }
    Engine::Locale Locale() const override { return {"en", "US"}; }
    bool IsNetworkReachable() const override { return false; }
    DateTime LocalTime() const override { return now; }
    std::uint64_t RandomSeed() const override { return seed; }
    std::filesystem::path DataFolder() const override { return resources / "data"; }
    std::filesystem::path ResourceFolder() const override { return resources; }
    void KeepScreenAwake() override {}
    void SetTextInput(bool) override {}
    void OpenUrl(const std::string&) override {}

    DateTime now = MakeDateTime(2027, 3, 14, 9, 26, 53);
    std::uint64_t seed = 1;
    std::filesystem::path resources;
};

} // namespace Engine::Testing
