/*
 * Turns the first touch into a joystick lean and a per-frame movement, then raises the signals of
 * subscribed keys. The companion created in Initialize calls Check from its OnFrame. Positions are
 * kept between calls, since the movement is the difference from the previous one.
 */
#include "framework/Scripts/Systems/InputSystem/InputManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/Scripts/Systems/BrantelCore.h"
#include "framework/Scripts/Systems/InputSystem/InputManagerBehaviour.h"

namespace Brantel::Scripts::Systems::InputSystem {

void InputManagerBehaviour::OnFrame() {
    InputManager::Check();
}

void InputManager::Initialize() {
    InitializeFields();
    BrantelCore::InitializeManagerBehaviour<InputManagerBehaviour>();
    Scenes::OnUnloaded.Add([](int) { InitializeFields(); });
}

// The subscriptions stay: they belong to their callers.
void InputManager::InitializeFields() {
    isTouching = false;
    touchStart = joystickInput = axesDelta = screenTouchPosition = {};
}

void InputManager::Check() {
    const auto touches = Input::Touches();
    if (touches.empty()) {
        isTouching = false;
        joystickInput = axesDelta = {};
    } else {
        const Touch& touch = touches.front();
        const Vector2 last = screenTouchPosition;
        screenTouchPosition = touch.position;
        if (touch.phase == TouchPhase::Began) {
            touchStart = touch.position;
            // A new finger has no earlier position; subtracting the last touch's would report a
            // jump across the screen.
            axesDelta = {};
        } else {
            axesDelta = touch.position - last;
        }
        isTouching = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        // With a radius of 150, a finger 75 pixels to the right leans 0.5; at 300 pixels the
        // length of 2 is normalized to 1. The frame in which the touch ends already gives zero.
        const Vector2 lean = (touch.position - touchStart) / JoystickRadius;
        joystickInput = !isTouching ? Vector2{} : glm::length(lean) > 1 ? glm::normalize(lean) : lean;
    }

    for (const auto& [event, signal] : keyEvents) {
        const auto [type, key] = event;
        const bool happened = type == KeyEventType::KeyDown   ? Input::WasPressed(key)
                              : type == KeyEventType::KeyHold ? Input::IsHeld(key)
                                                              : Input::WasReleased(key);
        if (happened)
            signal();
    }
}

void InputManager::Subscribe(KeyEventType type, Key key, const Action<>& action) {
    keyEvents[{type, key}].Add(action);
}

void InputManager::Unsubscribe(KeyEventType type, Key key, const Action<>& action) {
    // Looked up with find, because operator[] would add an empty signal for a pair nobody
    // subscribed to.
    if (const auto found = keyEvents.find({type, key}); found != keyEvents.end())
        found->second.Remove(action);
}

} // namespace Brantel::Scripts::Systems::InputSystem
