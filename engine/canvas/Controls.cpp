/*
 * Passes a pointer surface's touches on as signals, while a button notes whether it is held and
 * signals its click.
 */
#include "engine/canvas/Controls.h"

namespace Engine {

Control::~Control() = default;

void PointerSurface::PointerDown(Vector2 at) {
    onPointerDown(at);
}

void PointerSurface::PointerUp(Vector2 at) {
    onPointerUp(at);
}

void PointerSurface::BeginDrag(Vector2 at) {
    onBeginDrag(at);
}

void PointerSurface::Drag(Vector2 at) {
    onDrag(at);
}

void PointerSurface::EndDrag(Vector2 at) {
    onEndDrag(at);
}

void Button::PointerDown(Vector2) {
    isPressed = true;
}

void Button::PointerUp(Vector2) {
    // A release calls this before Click, so onClick's listeners find the button no longer held.
    isPressed = false;
}

void Button::Click() {
    onClick();
}

} // namespace Engine
