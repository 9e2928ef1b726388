// The device on a desktop: the window's size and input, and the machine's memory, locale, clock and folders.
#pragma once

#include "engine/device/Device.h"

union SDL_Event;

namespace Engine::Desktop {

class Window;

class DesktopDevice final : public Device {
public:
    // The window outlives the device.
    explicit DesktopDevice(Window& window);

    void PollEvents(std::vector<DeviceEvent>& events) override;

    Pixels ScreenSize() const override;
    int MemoryMegabytes() const override;
    Engine::Locale Locale() const override;
    bool IsNetworkReachable() const override;
    DateTime LocalTime() const override;
    std::uint64_t RandomSeed() const override;

    std::filesystem::path DataFolder() const override;
    std::filesystem::path ResourceFolder() const override;

    void KeepScreenAwake() override;
    void SetTextInput(bool isOn) override;
    void OpenUrl(const std::string& url) override;

    // The player closed the window.
    bool IsCloseRequested() const { return isCloseRequested; }

private:
    // Turns one SDL event into what the engine hears, if anything.
    void Translate(const SDL_Event& event, std::vector<DeviceEvent>& events);
    void TranslateWindowEvent(const SDL_Event& event, std::vector<DeviceEvent>& events);
    void TranslateMouseButton(const SDL_Event& event, std::vector<DeviceEvent>& events);
    void TranslateKey(const SDL_Event& event, std::vector<DeviceEvent>& events);
    void SetPaused(bool paused, std::vector<DeviceEvent>& events);
    void SetSecondFingerHeld(bool byMouse, bool isDown, std::vector<DeviceEvent>& events);
    // From window units, top-left, to pixels from the bottom-left.
    Vector2 FromMouse(int x, int y) const;

    Window& window;
    bool isCloseRequested = false;
    bool isPaused = false;
    bool isLeftButtonDown = false;
    bool isRightButtonDown = false;
    bool isSpaceDown = false;
};

} // namespace Engine::Desktop
