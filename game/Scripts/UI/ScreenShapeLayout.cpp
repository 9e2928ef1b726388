#include "game/Scripts/UI/ScreenShapeLayout.h"

#include "engine/canvas/Graphics.h"

namespace Zorvek::Scripts::UI {

// Before the screen's first drawing, so that it never shows in the arrangement of another shape.
void ScreenShapeLayout::OnEnable() {
    ArrangeFor(Canvas::Size());
}

void ScreenShapeLayout::OnFrame() {
    const Vector2 size = Canvas::Size();
    if (size != arrangedFor)
        ArrangeFor(size);
}

void ScreenShapeLayout::ArrangeFor(Vector2 canvasSize) {
    arrangedFor = canvasSize;
    if (arrange)
        arrange(canvasSize);
}

} // namespace Zorvek::Scripts::UI
