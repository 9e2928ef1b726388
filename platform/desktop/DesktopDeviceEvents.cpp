// How SDL's events become the device events of a phone.
#include "platform/desktop/DesktopDevice.h"

#include "platform/desktop/Window.h"

#include <SDL.h>

#include <optional>

namespace Engine::Desktop {

namespace {

// The left mouse button stands for the first finger.
constexpr std::int64_t MouseFinger = 0;

// One row of the table below; several SDL codes may lead to the same engine key, as both Enter
// keys do.
struct KeyName {
    SDL_Keycode code;
    Key key;
};

// Android's back button is the escape key of a phone.
constexpr KeyName KeyNames[] = {
    {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Enter},   {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_F1, Key::F1},
};

// A key outside the table gives nullopt, and TranslateKey then drops it. Typed letters arrive by
// way of SDL_TEXTINPUT instead.
std::optional<Key> KeyOf(SDL_Keycode code) {
    for (const KeyName& name : KeyNames) {
        if (name.code == code)
            return name.key;
    }
    return std::nullopt;
}

// Translate calls this for the three finger events only, so the default case stands for
// SDL_FINGERMOTION.
FingerEvent::Kind FingerKindOf(Uint32 type) {
    switch (type) {
    case SDL_FINGERDOWN:
        return FingerEvent::Kind::Down;
    case SDL_FINGERUP:
        return FingerEvent::Kind::Up;
    default:
        return FingerEvent::Kind::Move;
    }
}

} // namespace

// Empties SDL's queue in order, appending to what the list already holds. One SDL event may add
// nothing, one entry or two: pressing Space can add both a key and a second finger.
void DesktopDevice::PollEvents(std::vector<DeviceEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event, events);
}

void DesktopDevice::Translate(const SDL_Event& event, std::vector<DeviceEvent>& events) {
    switch (event.type) {
    case SDL_QUIT:
        // The flag stays set once raised; RunLoop reads it between frames, while the event tells
        // the engine.
        isCloseRequested = true;
        events.emplace_back(QuitEvent{});
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true, events);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false, events);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event, events);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touch positions come as shares of the window, from its top-left corner.
        const Vector2 size(ScreenSize());
        // The engine counts y from the bottom, so the share is flipped: 0.25 from the top of a
        // 1600-pixel picture becomes 1200.
        const Vector2 position(event.tfinger.x * size.x, (1 - event.tfinger.y) * size.y);
        events.emplace_back(FingerEvent{FingerKindOf(event.type), event.tfinger.fingerId, position});
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateMouseButton(event, events);
        break;
    case SDL_MOUSEMOTION:
        // A finger has no position while it is lifted, so the mouse's movement counts only with
        // the left button held. Motion that SDL derives from a touch is skipped, as the finger
        // event carries it.
        if (isLeftButtonDown && event.motion.which != SDL_TOUCH_MOUSEID)
            events.emplace_back(
                FingerEvent{FingerEvent::Kind::Move, MouseFinger, FromMouse(event.motion.x, event.motion.y)});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event, events);
        break;
    case SDL_TEXTINPUT:
        events.emplace_back(TextEvent{event.text.text});
        break;
    default:
        break;
    }
}

void DesktopDevice::TranslateWindowEvent(const SDL_Event& event, std::vector<DeviceEvent>& events) {
    if (event.window.windowID != window.Id())
        return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        events.emplace_back(FocusEvent{true});
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        events.emplace_back(FocusEvent{false});
        break;
    // Only a window that is out of sight pauses the engine; losing the focus, handled above, is
    // reported without a pause.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetPaused(true, events);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A window may report itself shown without having been hidden before; isPaused is then still
    // false, and SetPaused sends nothing.
    case SDL_WINDOWEVENT_SHOWN:
        SetPaused(false, events);
        break;
    default:
        break;
    }
}

void DesktopDevice::TranslateMouseButton(const SDL_Event& event, std::vector<DeviceEvent>& events) {
    // SDL may repeat a touch as a click; the touch itself has come already.
    if (event.button.which == SDL_TOUCH_MOUSEID)
        return;
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_RIGHT) {
        SetSecondFingerHeld(true, isDown, events);
        return;
    }
    // A press while already down, or a release without a press, is dropped, so the mouse finger's
    // Down and Up events strictly alternate.
    if (event.button.button != SDL_BUTTON_LEFT || isDown == isLeftButtonDown)
        return;
    isLeftButtonDown = isDown;
    const auto kind = isDown ? FingerEvent::Kind::Down : FingerEvent::Kind::Up;
    events.emplace_back(FingerEvent{kind, MouseFinger, FromMouse(event.button.x, event.button.y)});
}

void DesktopDevice::TranslateKey(const SDL_Event& event, std::vector<DeviceEvent>& events) {
    const std::optional<Key> key = KeyOf(event.key.keysym.sym);
    if (!key)
        return;
    const bool isDown = event.type == SDL_KEYDOWN;
    // Holding a key makes SDL repeat SDL_KEYDOWN, and each repeat is passed on as another press.
    // For Space, SetSecondFingerHeld sends nothing for the repeats, because the held state does
    // not change.
    events.emplace_back(KeyEvent{*key, isDown});
    if (*key == Key::Space)
        SetSecondFingerHeld(false, isDown, events);
}

void DesktopDevice::SetPaused(bool paused, std::vector<DeviceEvent>& events) {
    // Minimising both hides and minimises a window; the engine hears of it once.
    if (paused == isPaused)
        return;
    isPaused = paused;
    events.emplace_back(PauseEvent{paused});
}

// The right button and Space act as one finger that is down while either is held. With the button
// pressed, then Space pressed, then the button released, then Space released, only the first and
// last steps send an event.
void DesktopDevice::SetSecondFingerHeld(bool byMouse, bool isDown, std::vector<DeviceEvent>& events) {
    // This has to be read before the flag below changes, or there would be no change to detect.
    const bool wasHeld = isRightButtonDown || isSpaceDown;
    (byMouse ? isRightButtonDown : isSpaceDown) = isDown;
    const bool isHeld = isRightButtonDown || isSpaceDown;
    if (isHeld != wasHeld)
        events.emplace_back(SecondFingerEvent{isHeld});
}

// In a 450 by 800 window drawn at 900 by 1600 the scale is 2, so the mouse at (100, 200) becomes
// (200, 1600 - 400), that is (200, 1200).
Vector2 DesktopDevice::FromMouse(int x, int y) const {
    const Vector2 scale = window.PixelsPerUnit();
    const auto height = static_cast<float>(ScreenSize().y);
    return {static_cast<float>(x) * scale.x, height - static_cast<float>(y) * scale.y};
}

} // namespace Engine::Desktop
