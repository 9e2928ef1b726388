/*
 * Works out an object's rectangle from its parent's, asking upwards until it meets a canvas, and
 * ties the object's local position to its anchors. `lastReference` is where the anchor point lay
 * when the object was last placed; the anchored position is the local position less that point.
 * FollowParent shifts the object by as much as the point has moved, and must run before either is
 * read or written.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Graphics.h"

namespace Engine {

namespace {

// The parent's rectangle in its own space, or nothing when the parent is neither a canvas nor a widget.
Rect ParentRect(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent)
        return {};
    // A canvas has its origin in the middle: a size of 1080 x 1920 gives (-540, -960) to (540,
    // 960).
    if (parent->Get<Canvas>()) {
        const Vector2 half = Canvas::Size() * 0.5f;
        return {-half, half};
    }
    if (const auto* rect = parent->Get<RectTransform>())
        return rect->LocalRect();
    return {};
}

} // namespace

RectTransform::RectTransform(const Box& box)
    : anchors(box.anchor), pivot(box.pivot), sizeDelta(box.size), pendingPosition(box.at) {}

// Defined here, where CanvasWalk::Parts is a complete type; the header only declares it, and the
// unique_ptr needs the whole type to delete it.
RectTransform::~RectTransform() = default;

Vector2 RectTransform::ParentSize() const {
    return ParentRect(Object()).Size();
}

Vector2 RectTransform::ReferenceIn(Rect parent) const {
    const Vector2 low = parent.min + anchors.min * parent.Size();
    const Vector2 high = parent.min + anchors.max * parent.Size();
    // The pivot matters only along an axis that stretches: between -540 and 540, pivot 0 gives
    // -540 and pivot 0.5 gives 0.
    return glm::mix(low, high, pivot);
}

void RectTransform::FollowParent() const {
    FollowParentIn(ParentRect(Object()));
}

void RectTransform::FollowParentIn(Rect parent) const {
    const Vector2 reference = ReferenceIn(parent);
    SceneObject& object = Object();
    const Vector3 local = object.LocalPosition();
    if (!isPlaced) {
        isPlaced = true;
        lastReference = reference;
        object.SetLocalPosition({reference + pendingPosition, local.z});
    } else if (reference != lastReference) {
        // Only the shift is added, so a position set directly on the object is kept: when the
        // reference goes from 540 to 600, an object at 500 goes to 560.
        const Vector2 moved = reference - lastReference;
        lastReference = reference;
        object.SetLocalPosition({Vector2(local) + moved, local.z});
    }
}

Vector2 RectTransform::AnchoredPosition() const {
    FollowParent();
    return Vector2(Object().LocalPosition()) - lastReference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    FollowParent();
    const float z = Object().LocalPosition().z;
    Object().SetLocalPosition({lastReference + position, z});
}

Vector2 RectTransform::Size() const {
    return (anchors.max - anchors.min) * ParentSize() + sizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    FollowParent();
    // Undoes the sum in Size: stretched across a parent of 1080, a width of 1000 is stored as -80,
    // and becomes 1120 if the parent grows to 1200.
    sizeDelta = size - (anchors.max - anchors.min) * ParentSize();
}

Rect RectTransform::LocalRect() const {
    return LocalRectIn(ParentRect(Object()));
}

Rect RectTransform::LocalRectIn(Rect parent) const {
    const Vector2 size = (anchors.max - anchors.min) * parent.Size() + sizeDelta;
    // The pivot is the origin: 200 x 100 with pivot (0.5, 0) spans (-100, 0) to (100, 100).
    return {-pivot * size, (Vector2(1) - pivot) * size};
}

const CanvasWalk::Parts& RectTransform::Parts() const {
    const std::size_t components = Object().Components().size();
    if (!parts)
        parts = std::make_unique<CanvasWalk::Parts>();
    if (parts->componentCount != components)
        *parts = CanvasWalk::PartsOf(Object());
    return *parts;
}

Rect RectTransform::ScreenRect() const {
    const std::optional<glm::mat3> toPixels = CanvasSpace::ToPixels(Object());
    if (!toPixels)
        return {};
    return CanvasSpace::Bounds(*toPixels, LocalRect());
}

SceneObject& AddWidget(SceneObject& parent, std::string name, const Box& box) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.Add<RectTransform>(box).FollowParent();
    return child;
}

} // namespace Engine
