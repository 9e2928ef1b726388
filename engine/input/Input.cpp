/*
 * Turns each frame's device events into touch and key state that the rest of the program reads
 * until the next frame. BeginFrame retires what the last frame finished, then applies the waiting
 * events followed by the new ones through the Apply overloads. An Apply that returns false has its
 * event deferred, which stretches a fast tap over several frames. All of it works on one shared
 * state, and the list without claimed touches is rebuilt whenever touches or claims change.
 */
#include "engine/input/Input.h"

#include "engine/core/ScratchList.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace Engine::Input {

namespace {

// Sizes the key arrays, which are indexed by Key unchecked, so no key may have a value above F1's.
constexpr int KeyCount = static_cast<int>(Key::F1) + 1;

struct State {
    std::vector<Touch> touches;
    // The touches less the claimed ones.
    std::vector<Touch> free;
    // Fingers the interface has claimed, until their touch is over.
    std::vector<std::int64_t> claimed;
    // Events that must wait for a later frame, so that every touch is seen as Began for a frame of its own.
    std::vector<DeviceEvent> deferred;
    // Fingers that went down beside another while multi-touch was off, until they go up.
    std::set<std::int64_t> ignored;
    bool multiTouch = true;
    std::array<bool, KeyCount> held{};
    std::array<bool, KeyCount> pressed{};
    std::array<bool, KeyCount> released{};
    std::string typed;
};

State state;

// The pointer lasts only until the touches are next added to or erased.
Touch* TouchOf(std::int64_t finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool AnotherButtonFingerIsDown(std::int64_t finger) {
    return std::ranges::any_of(state.touches, [finger](const Touch& touch) {
        return touch.finger != finger && touch.pressesButtons && !IsOver(touch);
    });
}

// Gives false when the event has to wait for the next frame.
bool Apply(const FingerEvent& event) {
    Touch* touch = TouchOf(event.finger);
    if (event.kind == FingerEvent::Kind::Down) {
        // A second Down for a finger still down is dropped.
        if (touch)
            return !IsOver(*touch); // waits while the same finger's last touch is still being seen
        if (!state.multiTouch && AnotherButtonFingerIsDown(event.finger)) {
            // It stays ignored until its own Up or Cancel, even if the other finger lifts first.
            state.ignored.insert(event.finger);
            return true;
        }
        state.touches.push_back({event.finger, event.position, TouchPhase::Began, true});
        return true;
    }
    if (state.ignored.contains(event.finger)) {
        if (event.kind == FingerEvent::Kind::Up || event.kind == FingerEvent::Kind::Cancel)
            state.ignored.erase(event.finger);
        return true;
    }
    if (!touch || IsOver(*touch))
        return true;
    if (event.kind == FingerEvent::Kind::Move) {
        touch->position = event.position;
        // A touch that moves in its first frame takes the new position but still reads as Began.
        if (touch->phase != TouchPhase::Began)
            touch->phase = TouchPhase::Moved;
        return true;
    }
    // Ending it now would overwrite Began before anyone had read it, so the Up or Cancel waits a
    // frame.
    if (touch->phase == TouchPhase::Began)
        return false;
    touch->position = event.position;
    touch->phase = event.kind == FingerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    return true;
}

bool Apply(const SecondFingerEvent& event) {
    Touch* touch = TouchOf(StandInFinger);
    if (event.isDown) {
        if (touch)
            return !IsOver(*touch);
        const Vector2 middle = Device::HasCurrent() ? Vector2(Device::Current().ScreenSize()) * 0.5f : Vector2{};
        state.touches.push_back({StandInFinger, middle, TouchPhase::Began, false});
        return true;
    }
    if (!touch || IsOver(*touch))
        return true;
    if (touch->phase == TouchPhase::Began)
        return false;
    touch->phase = TouchPhase::Ended;
    return true;
}

bool Apply(const KeyEvent& event) {
    const auto key = static_cast<std::size_t>(event.key);
    if (event.isDown) {
        // Set even when the key is already held, which is how repeats show. A key that goes down
        // and up within one frame reads as pressed and released but not held.
        state.pressed[key] = true;
        state.held[key] = true;
    } else if (state.held[key]) {
        state.held[key] = false;
        state.released[key] = true;
    }
    return true;
}

bool Apply(const TextEvent& event) {
    state.typed += event.text;
    return true;
}

// Focus, pause and quit are the application's business.
template <class Other>
bool Apply(const Other&) {
    return true;
}

std::int64_t FingerOf(const DeviceEvent& event) {
    if (const auto* fingerEvent = std::get_if<FingerEvent>(&event))
        return fingerEvent->finger;
    return StandInFinger;
}

// Must run after every change to touches or claims, as the free list holds copies.
void ListFreeTouches() {
    state.free.clear();
    for (const Touch& touch : state.touches) {
        if (std::ranges::find(state.claimed, touch.finger) == state.claimed.end())
            state.free.push_back(touch);
    }
}

} // namespace

std::span<const Touch> Touches() {
    return state.free;
}

int TouchCount() {
    return static_cast<int>(state.free.size());
}

std::span<const Touch> AllTouches() {
    return state.touches;
}

void Claim(std::int64_t finger) {
    if (TouchOf(finger) && std::ranges::find(state.claimed, finger) == state.claimed.end()) {
        state.claimed.push_back(finger);
        // Relisted at once, so that readers later in the same frame already miss the touch.
        ListFreeTouches();
    }
}

void SetMultiTouch(bool isOn) {
    state.multiTouch = isOn;
}

bool IsMultiTouch() {
    return state.multiTouch;
}

bool WasPressed(Key key) {
    return state.pressed[static_cast<std::size_t>(key)];
}

bool IsHeld(Key key) {
    return state.held[static_cast<std::size_t>(key)];
}

bool WasReleased(Key key) {
    return state.released[static_cast<std::size_t>(key)];
}

const std::string& TypedText() {
    return state.typed;
}

void BeginFrame(std::span<const DeviceEvent> events) {
    std::erase_if(state.touches, IsOver);
    // Runs after finished touches are erased, so a claim ends with its touch and the finger's next
    // touch starts out free.
    std::erase_if(state.claimed, [](std::int64_t finger) { return !TouchOf(finger); });
    for (Touch& touch : state.touches)
        touch.phase = TouchPhase::Stationary;
    state.pressed.fill(false);
    state.released.fill(false);
    state.typed.clear();

    // Older events go first to keep their order. Down, Up, Down, Up of one finger in a single
    // batch gives Began, Ended, Began, Ended over four frames.
    ScratchList<DeviceEvent> queue(state.deferred);
    state.deferred.clear();
    queue->insert(queue->end(), events.begin(), events.end());
    // Once one event of a finger waits, the later ones of that finger wait behind it.
    ScratchList<std::int64_t> waiting;
    for (const DeviceEvent& event : queue) {
        const bool isFingerEvent =
            std::holds_alternative<FingerEvent>(event) || std::holds_alternative<SecondFingerEvent>(event);
        if (isFingerEvent && std::ranges::find(*waiting, FingerOf(event)) != waiting->end()) {
            state.deferred.push_back(event);
            continue;
        }
        const bool applied = std::visit([](const auto& each) { return Apply(each); }, event);
        if (!applied) {
            waiting->push_back(FingerOf(event));
            state.deferred.push_back(event);
        }
    }
    ListFreeTouches();
}

} // namespace Engine::Input
