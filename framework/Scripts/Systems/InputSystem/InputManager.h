// Touch read as a joystick for games steered by one finger, and key events that callers subscribe to. Checked once a
// frame by its companion; every scene change starts it afresh.
#pragma once

#include "engine/core/Signal.h"
#include "engine/device/Device.h"
#include "framework/Brantel.h"

#include <map>
#include <utility>

namespace Brantel::Scripts::Systems::InputSystem {

enum class KeyEventType { KeyDown, KeyHold, KeyUp };

class InputManager {
public:
    // How far, in pixels, a finger moves from where it went down for the joystick to lean all the way.
    static constexpr float JoystickRadius = 150;

    static void Initialize();
    // Reads this frame's touches and keys.
    static void Check();

    // KeyHold is raised every frame while the key is held.
    static void Subscribe(KeyEventType type, Key key, const Action<>& action);
    static void Unsubscribe(KeyEventType type, Key key, const Action<>& action);

    static bool IsTouching() { return isTouching; }
    // From where the finger went down to where it is, up to length 1; zero without a touch.
    static Vector2 GetJoystickInput() { return joystickInput; }
    // Pixels the finger moved in this frame.
    static Vector2 GetAxesDelta() { return axesDelta; }
    // Pixels from the bottom-left corner, where the finger is or was last.
    static Vector2 GetScreenTouchPosition() { return screenTouchPosition; }

private:
    static void InitializeFields();

    static inline bool isTouching = false;
    static inline Vector2 touchStart{};
    static inline Vector2 joystickInput{};
    static inline Vector2 axesDelta{};
    static inline Vector2 screenTouchPosition{};
    static inline std::map<std::pair<KeyEventType, Key>, Signal<>> keyEvents;
};

} // namespace Brantel::Scripts::Systems::InputSystem
