#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/core/ScratchList.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The canvas's design size; a screen of another shape adds room along one side.
constexpr Vector2 DesignSize{1080, 1920};

// Never freed: a canvas that outlives scenes, such as a consent window still up when the game quits, is torn down
// among the statics at exit, perhaps after this list would have been.
std::vector<Canvas*>& LiveCanvases() {
    static auto* const canvases = new std::vector<Canvas*>();
    return *canvases;
}

// The object's parts: kept by its rectangle where it has one, else found into `found`.
const CanvasWalk::Parts& PartsFor(const SceneObject& object, CanvasWalk::Parts& found) {
    if (const auto* rect = object.Get<RectTransform>())
        return rect->Parts();
    found = CanvasWalk::PartsOf(object);
    return found;
}

void WalkObject(SceneObject& object, const CanvasWalk::Parts& parts, CanvasWalk::Place place,
                CanvasWalk::Visitor& visitor) {
    if (!object.IsShown())
        return;
    if (const Button* button = parts.button;
        visitor.showsPresses && button && button->IsPressed() && button->IsEnabled()) {
        place.toPixels = place.toPixels * glm::mat3(glm::vec3(CanvasWalk::PressedScale, 0, 0),
                                                    glm::vec3(0, CanvasWalk::PressedScale, 0), glm::vec3(0, 0, 1));
        place.tint =
            place.tint * Color{CanvasWalk::PressedShade, CanvasWalk::PressedShade, CanvasWalk::PressedShade, 1};
    }
    if (parts.rect)
        place.rect = parts.rect->LocalRectIn(place.parentRect);
    place.parts = &parts;
    visitor.Enter(object, place);
    const SoftMask* mask = parts.mask;
    const bool clips = mask && mask->IsLive();
    if (clips) {
        const Rect visible = mask->Visible(place.rect);
        place.clip = CanvasSpace::Intersect(place.clip, CanvasSpace::Bounds(place.toPixels, visible));
        visitor.PushClip(place, visible, mask->softEdge);
    }
    for (const CanvasWalk::Parts::Drawn& drawn : parts.drawn) {
        if (drawn.graphic && drawn.graphic->IsLive())
            visitor.Graphic(*drawn.graphic, place);
        else if (drawn.effect && drawn.effect->IsLive())
            visitor.Particles(*drawn.effect, place);
    }
    // What a child sees as its parent's rectangle, as RectTransform finds it. The visitor may have resized the
    // object's rectangle meanwhile, so it is worked out afresh.
    const Vector2 half = Canvas::Size() * 0.5f;
    const Rect childrenParent = parts.isCanvas ? Rect{-half, half}
                                : parts.rect   ? parts.rect->LocalRectIn(place.parentRect)
                                               : Rect{};
    const glm::mat3 toPixels = place.toPixels;
    for (const auto& child : object.Children()) {
        // A hidden child is passed over before its components are looked at.
        if (!child->IsShown())
            continue;
        CanvasWalk::Parts found;
        const CanvasWalk::Parts& childParts = PartsFor(*child, found);
        // A canvas inside another is a root of its own, drawn in its own order.
        if (childParts.isCanvas)
            continue;
        place.toPixels = toPixels * CanvasSpace::LocalToParent(*child);
        place.parentRect = childrenParent;
        WalkObject(*child, childParts, place, visitor);
    }
    if (clips)
        visitor.PopClip();
}

} // namespace

namespace CanvasWalk {

Parts PartsOf(const SceneObject& object) {
    Parts parts;
    parts.rect = object.Get<RectTransform>();
    parts.button = object.Get<Button>();
    parts.mask = object.Get<SoftMask>();
    parts.isCanvas = object.Get<Canvas>() != nullptr;
    parts.group = object.Get<LayoutGroup>();
    parts.pages = object.Get<PagedList>();
    parts.picture = object.Get<CameraPicture>();
    for (const auto& component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()))
            parts.drawn.push_back({graphic, nullptr});
        else if (const auto* effect = dynamic_cast<const ParticleSystem*>(component.get()))
            parts.drawn.push_back({nullptr, effect});
    }
    parts.componentCount = object.Components().size();
    return parts;
}

void Canvases(std::vector<Canvas*>& canvases) {
    canvases.assign(LiveCanvases().begin(), LiveCanvases().end());
    // Build orders differ, so the order is total and needs no stable sort, which would allocate.
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) {
        return a->Order() != b->Order() ? a->Order() < b->Order() : a->BuildOrder() < b->BuildOrder();
    });
}

void Walk(Visitor& visitor) {
    const Pixels screen = Canvas::ScreenSize();
    const Vector2 half = Canvas::Size() * 0.5f;
    ScratchList<Canvas*> canvases;
    Canvases(*canvases);
    for (Canvas* canvas : canvases) {
        Place place;
        place.toPixels = CanvasSpace::CanvasToPixels(screen);
        place.rect = {-half, half};
        place.clip = {{0, 0}, Vector2(screen)};
        SceneObject& root = canvas->Object();
        CanvasWalk::Parts found;
        const CanvasWalk::Parts& parts = PartsFor(root, found);
        // A root's parent is no canvas of this walk: its rectangle, if it has one, is found the long way.
        if (parts.rect && root.Parent()) {
            CanvasWalk::Parts parentFound;
            const CanvasWalk::Parts& parentParts = PartsFor(*root.Parent(), parentFound);
            place.parentRect = parentParts.isCanvas ? place.rect
                               : parentParts.rect   ? parentParts.rect->LocalRect()
                                                    : Rect{};
        }
        WalkObject(root, parts, place, visitor);
    }
}

} // namespace CanvasWalk

Canvas::Canvas(int order) : order(order) {}

void Canvas::OnEnable() {
    LiveCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(LiveCanvases(), this);
}

Pixels Canvas::ScreenSize() {
    return Device::HasCurrent() ? Screen::Size() : Pixels(DesignSize);
}

float Canvas::Scale() {
    const Vector2 screen(ScreenSize());
    return std::min(screen.x / DesignSize.x, screen.y / DesignSize.y);
}

Vector2 Canvas::Size() {
    return Vector2(ScreenSize()) / Scale();
}

void Canvas::LayOutAll() {
    struct LayOut : CanvasWalk::Visitor {
        void Enter(SceneObject&, const CanvasWalk::Place& place) override {
            const CanvasWalk::Parts& parts = *place.parts;
            if (parts.rect)
                parts.rect->FollowParentIn(place.parentRect);
            if (const LayoutGroup* group = parts.group; group && group->IsLive())
                group->Arrange();
            if (PagedList* list = parts.pages; list && list->IsLive())
                list->PlacePages();
            if (const CameraPicture* picture = parts.picture; picture && picture->IsLive()) {
                if (Camera* camera = picture->camera.Get()) {
                    const Vector2 size = CanvasSpace::Bounds(place.toPixels, place.rect).Size();
                    camera->pictureSize = glm::max(Pixels(glm::round(size)), Pixels(1));
                }
            }
        }
    } layOut;
    CanvasWalk::Walk(layOut);
}

void Canvas::PaintAll(Painter& painter) {
    struct Paint : CanvasWalk::Visitor {
        explicit Paint(Painter& painter) : painter(painter) {}
        void Graphic(const Engine::Graphic& graphic, const CanvasWalk::Place& place) override {
            painter.SetTransform(place.toPixels);
            graphic.Paint(painter, place.rect, place.tint);
        }
        void Particles(const ParticleSystem& effect, const CanvasWalk::Place& place) override {
            painter.SetTransform(place.toPixels);
            painter.DrawParticles(effect);
        }
        void PushClip(const CanvasWalk::Place& place, Rect visible, float softEdge) override {
            painter.SetTransform(place.toPixels);
            painter.PushClip(visible, softEdge);
        }
        void PopClip() override { painter.PopClip(); }
        Painter& painter;
    } paint(painter);
    CanvasWalk::Walk(paint);
}

} // namespace Engine
