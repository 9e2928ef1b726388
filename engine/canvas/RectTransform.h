// The rectangle of an object on a canvas. Canvas space is 1080 x 1920 units with y up and the origin in the middle;
// an object's own position, local or in the world, is that of its pivot, in those units.
#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>

namespace Engine {

namespace CanvasWalk {
struct Parts;
}

// Shares of the parent's rectangle. Where min and max differ the rectangle stretches with the parent.
struct Anchors {
    Vector2 min{0.5f};
    Vector2 max{0.5f};
};

namespace Anchor {
constexpr Anchors Center{{0.5f, 0.5f}, {0.5f, 0.5f}};
constexpr Anchors Top{{0.5f, 1}, {0.5f, 1}};
constexpr Anchors Bottom{{0.5f, 0}, {0.5f, 0}};
constexpr Anchors Left{{0, 0.5f}, {0, 0.5f}};
constexpr Anchors Right{{1, 0.5f}, {1, 0.5f}};
constexpr Anchors TopLeft{{0, 1}, {0, 1}};
constexpr Anchors TopRight{{1, 1}, {1, 1}};
constexpr Anchors BottomLeft{{0, 0}, {0, 0}};
constexpr Anchors BottomRight{{1, 0}, {1, 0}};
constexpr Anchors Stretch{{0, 0}, {1, 1}};
constexpr Anchors StretchTop{{0, 1}, {1, 1}};
constexpr Anchors StretchBottom{{0, 0}, {1, 0}};
} // namespace Anchor

struct Box {
    Vector2 at{};   // of the pivot, from the anchor
    Vector2 size{}; // along an axis that stretches, what is added to the stretched size
    Anchors anchor = Anchor::Center;
    Vector2 pivot{0.5f};
};

class RectTransform : public Component {
public:
    explicit RectTransform(const Box& box);
    ~RectTransform() override;

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The whole size, stretching included.
    Vector2 Size() const;
    void SetSize(Vector2 size);
    Anchors AnchorShares() const { return anchors; }
    Vector2 Pivot() const { return pivot; }
    // In the object's own space.
    Rect LocalRect() const;
    // The same, given the parent's rectangle in its own space: the canvas's walks know it already, and need not go
    // up the tree again for each object.
    Rect LocalRectIn(Rect parent) const;
    // Where the rectangle lies on screen, in pixels from the bottom-left corner; upright, so a turned rectangle
    // gives its bounds. Empty when the object is on no canvas.
    Rect ScreenRect() const;

    // Follows a parent that changed size, keeping the offset from the anchor. The canvas does this each frame
    // before touches and drawing; every accessor does it too.
    void FollowParent() const;
    void FollowParentIn(Rect parent) const;

    // For the canvas's walks: what they ask the object for, found once. They look through its components again only
    // when one has been added since, as components stay until their object goes.
    const CanvasWalk::Parts& Parts() const;

private:
    Vector2 ParentSize() const;
    // Where the anchor lies in the parent's rectangle, pivot included.
    Vector2 ReferenceIn(Rect parent) const;

    Anchors anchors;
    Vector2 pivot;
    Vector2 sizeDelta;
    Vector2 pendingPosition;
    mutable Vector2 lastReference{};
    mutable bool isPlaced = false;
    mutable std::unique_ptr<CanvasWalk::Parts> parts;
};

// A child with a rectangle: what every widget is added to.
SceneObject& AddWidget(SceneObject& parent, std::string name, const Box& box);

} // namespace Engine
