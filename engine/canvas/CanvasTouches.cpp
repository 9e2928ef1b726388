// Touches on the canvas: the hit test, and what each finger pressed and drags.
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Controls.h"
#include "engine/input/Input.h"

#include <map>

namespace Engine {

namespace {

// How far a finger moves, in canvas units, before its touch is a drag.
constexpr float DragThreshold = 24;

struct Finger {
    Ref<Control> press;
    Ref<Control> drag;
    Vector2 start{};
    bool isDragging = false;
};

std::map<std::int64_t, Finger>& Fingers() {
    static std::map<std::int64_t, Finger> fingers;
    return fingers;
}

// The topmost graphic that blocks touches at the point: the last one drawn there.
const Graphic* HitTest(Vector2 pixels) {
    struct Hit : CanvasWalk::Visitor {
        void Graphic(const Engine::Graphic& graphic, const CanvasWalk::Place& place) override {
            if (!graphic.blocksTouches || !place.clip.Contains(point))
                return;
            const glm::mat3 toPixels = place.toPixels;
            if (glm::determinant(toPixels) == 0)
                return;
            const Vector2 local = CanvasSpace::Apply(glm::inverse(toPixels), point);
            if (place.rect.Contains(local))
                found = &graphic;
        }
        Vector2 point{};
        const Engine::Graphic* found = nullptr;
    } hit;
    hit.point = pixels;
    hit.showsPresses = false;
    CanvasWalk::Walk(hit);
    return hit.found;
}

// The nearest control on or above the graphic's object that takes what `takes` asks for. A canvas is as far as it
// looks.
Control* NearestControl(const Graphic* graphic, bool (Control::*takes)() const) {
    for (SceneObject* object = graphic ? &graphic->Object() : nullptr; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (auto* control = dynamic_cast<Control*>(component.get()); control && (control->*takes)())
                return control;
        }
        if (object->Get<Canvas>())
            break;
    }
    return nullptr;
}

// A control that is disabled takes the touch but hears nothing of it.
bool Hears(const Ref<Control>& control) {
    return control && control->IsLive();
}

void Begin(const Touch& touch) {
    const Graphic* graphic = HitTest(touch.position);
    if (const Canvas* canvas = graphic ? graphic->Object().GetInParents<Canvas>() : nullptr;
        canvas && canvas->claimsTouches)
        Input::Claim(touch.finger);
    Finger& finger = Fingers()[touch.finger];
    finger = {NearestControl(graphic, &Control::TakesPresses), NearestControl(graphic, &Control::TakesDrags),
              touch.position, false};
    if (TextField* focused = TextField::Focused(); focused && finger.press.Get() != focused)
        focused->Unfocus();
    if (Hears(finger.press))
        finger.press->PointerDown(touch.position);
}

void Move(Finger& finger, Vector2 position) {
    if (!finger.isDragging && glm::distance(finger.start, position) > DragThreshold * Canvas::Scale()) {
        finger.isDragging = true;
        if (Hears(finger.drag)) {
            if (finger.press != finger.drag) {
                // The drag takes the touch over: the press lets go without a click.
                if (Hears(finger.press))
                    finger.press->PointerUp(position);
                finger.press = nullptr;
            }
            finger.drag->BeginDrag(position);
        }
    }
    if (finger.isDragging && Hears(finger.drag))
        finger.drag->Drag(position);
}

void End(Finger& finger, Vector2 position, bool isCanceled) {
    if (Hears(finger.press)) {
        finger.press->PointerUp(position);
        // A click needs the finger to come up over what it pressed, with nothing since put on top of it.
        if (!isCanceled && Hears(finger.press) &&
            NearestControl(HitTest(position), &Control::TakesPresses) == finger.press.Get())
            finger.press->Click();
    }
    if (finger.isDragging && Hears(finger.drag))
        finger.drag->EndDrag(position);
}

} // namespace

const Graphic* Canvas::GraphicAt(Vector2 pixels) {
    LayOutAll();
    return HitTest(pixels);
}

void Canvas::DispatchPointerEvents() {
    LayOutAll();
    TextField::ReadTyping();
    for (const Touch& touch : Input::AllTouches()) {
        // The stand-in for a second finger sprints; it presses nothing on the canvas.
        if (!touch.pressesButtons)
            continue;
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        const auto found = Fingers().find(touch.finger);
        if (found == Fingers().end())
            continue;
        Finger& finger = found->second;
        if (touch.phase == TouchPhase::Moved)
            Move(finger, touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            if (touch.phase == TouchPhase::Ended)
                Move(finger, touch.position);
            Finger ended = finger;
            Fingers().erase(found);
            End(ended, touch.position, touch.phase == TouchPhase::Canceled);
        }
    }
}

} // namespace Engine
