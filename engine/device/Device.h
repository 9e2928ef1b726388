// What the engine needs from the machine it runs on. A platform implements it.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

enum class Key { Space, Enter, Escape, Backspace, Left, Right, Up, Down, F1 };

// Positions are in pixels from the bottom-left corner of the screen.
struct FingerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind;
    std::int64_t finger;
    Vector2 position;
};

// Stands for a second finger held down where there is no touch screen.
struct SecondFingerEvent {
    bool isDown;
};

struct KeyEvent {
    Key key;
    bool isDown; // comes again, without an up between, while a held key repeats
};

struct TextEvent {
    std::string text;
};

struct FocusEvent {
    bool hasFocus;
};

struct PauseEvent {
    bool isPaused;
};

struct QuitEvent {};

using DeviceEvent =
    std::variant<FingerEvent, SecondFingerEvent, KeyEvent, TextEvent, FocusEvent, PauseEvent, QuitEvent>;

struct Locale {
    std::string language; // "en"
    std::string country;  // "US"; may be empty
};

class Device {
public:
    virtual ~Device() = default;

    // The device of the running application. Throws when there is none.
    static Device& Current();
    static bool HasCurrent();
    // Application::Start makes its device current; a test may make its own.
    static void SetCurrent(Device* device);

    // Appends what happened since the last call, in order of arrival.
    virtual void PollEvents(std::vector<DeviceEvent>& events) = 0;

    // Never less than one pixel either way.
    virtual Pixels ScreenSize() const = 0;
    virtual int MemoryMegabytes() const = 0;
    virtual Engine::Locale Locale() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual DateTime LocalTime() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;

    virtual std::filesystem::path DataFolder() const = 0;
    virtual std::filesystem::path ResourceFolder() const = 0;

    virtual void KeepScreenAwake() = 0;
    // While on, typing arrives as text events and a phone shows its keyboard.
    virtual void SetTextInput(bool isOn) = 0;
    // Shows a web page in the device's browser. Reached only through OpenWebLink.
    virtual void OpenUrl(const std::string& url) = 0;
};

// Opens an http or https address in the browser and gives true; anything else is not opened, and is logged.
bool OpenWebLink(std::string_view url);

} // namespace Engine
