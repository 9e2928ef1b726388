// What answers to touch. A touch goes to the nearest control on or above the graphic that took it: presses to the
// nearest that takes presses, drags to the nearest that takes drags. A drag taken by another control than the one
// pressed lets go of the press without a click. On release the order is: pointer up, click, end of drag.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/core/Signal.h"

#include <string>

namespace Engine {

class Control : public Component {
public:
    ~Control() override;

    // For the canvas. Positions are in screen pixels.
    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrags() const { return false; }
    virtual void PointerDown(Vector2) {}
    virtual void PointerUp(Vector2) {}
    virtual void Click() {}
    virtual void BeginDrag(Vector2) {}
    virtual void Drag(Vector2) {}
    virtual void EndDrag(Vector2) {}
};

// Visibly presses: shrinks a little and darkens while held. A disabled button still takes the touch, and does
// nothing with it.
class Button : public Control {
public:
    Signal<> onClick;

    bool IsPressed() const { return isPressed; }

    bool TakesPresses() const override { return true; }
    void PointerDown(Vector2) override;
    void PointerUp(Vector2) override;
    void Click() override;

protected:
    void OnDisable() override { isPressed = false; }

private:
    bool isPressed = false;
};

// Reports raw pointer events, each with its position in screen pixels.
class PointerSurface : public Control {
public:
    Signal<Vector2> onPointerDown, onPointerUp, onBeginDrag, onDrag, onEndDrag;

    bool TakesPresses() const override { return true; }
    bool TakesDrags() const override { return true; }
    void PointerDown(Vector2 at) override;
    void PointerUp(Vector2 at) override;
    void BeginDrag(Vector2 at) override;
    void Drag(Vector2 at) override;
    void EndDrag(Vector2 at) override;
};

// One line of typed text, shown by a Label on its object or below it. A tap gives it the keyboard; Enter submits
// and lets go of it, as does a tap anywhere else. While it has the keyboard its caret, when it has one, blinks just
// after the text, so that the player sees where the letters go.
class TextField : public Control {
public:
    explicit TextField(int characterLimit = 24) : characterLimit(characterLimit) {}

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    bool IsFocused() const { return isFocused; }
    void Focus();
    void Unfocus();

    Signal<> onSubmit;
    // Counted in characters, not bytes.
    int characterLimit;
    // A child of the label's object, moved along its width to the end of the text; hidden without the keyboard.
    void SetCaret(SceneObject& shown);

    bool TakesPresses() const override { return true; }
    void Click() override { Focus(); }

    // The field that has the keyboard, if any.
    static TextField* Focused();
    // For the canvas, each frame: what was typed since the last.
    static void ReadTyping();

protected:
    void OnDisable() override { Unfocus(); }

private:
    void Show();
    void PlaceCaret();

    std::string text;
    bool isFocused = false;
    double focusedAt = 0;
    Ref<SceneObject> caret;
};

// Pages side by side that are swiped through and snap into place. The pages are the object's children with a
// rectangle, each placed a list's width from the last; a SoftMask beside the list keeps them inside it.
class PagedList : public Control {
public:
    int CurrentPage() const { return currentPage; }
    int PageCount() const;
    // Slides there; JumpToPage goes at once.
    void GoToPage(int page);
    void JumpToPage(int page);
    Signal<> onChangeStart, onPageChanged, onChangeEnd;

    bool TakesDrags() const override { return true; }
    void BeginDrag(Vector2 at) override;
    void Drag(Vector2 at) override;
    void EndDrag(Vector2 at) override;

    // For the canvas: puts the pages where the list's scroll has them.
    void PlacePages();

private:
    float PageWidth() const;
    void StartChange();
    void SlideTo(float target);

    int currentPage = 0;
    // Where the list is, in pages: 1.5 shows half of the second page and half of the third.
    float position = 0;
    float dragStartX = 0;
    float dragStartPosition = 0;
    bool isChanging = false;
    Tween slide;
};

} // namespace Engine
