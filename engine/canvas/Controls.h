// What answers to touch. A touch goes to the nearest control on or above the graphic that took it.
// On release the order is: pointer up, click, end of drag.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/core/Signal.h"

namespace Engine {

// Visibly presses. A disabled button still takes the touch, and does nothing with it.
class Button : public Component {
public:
    Signal<> onClick;
};

// Reports raw pointer events, each with its position in screen pixels.
class PointerSurface : public Component {
public:
    Signal<Vector2> onPointerDown, onPointerUp, onBeginDrag, onDrag, onEndDrag;
};

class TextField : public Component {
public:
    const std::string& Text() const;
    void SetText(std::string text);
    Signal<> onSubmit;
};

// Pages side by side that are swiped through and snap into place.
class PagedList : public Component {
public:
    int CurrentPage() const;
    int PageCount() const;
    void GoToPage(int page);
    void JumpToPage(int page);
    Signal<> onChangeStart, onPageChanged, onChangeEnd;
};

} // namespace Engine
