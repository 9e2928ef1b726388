// Goes through the shown graphics of every live canvas, back to front, with where each lies on screen. Painting,
// the hit test and layout all walk the same way, so what is seen on top is what takes the touch.
#pragma once

#include "engine/canvas/Graphics.h"

#include <glm/mat3x3.hpp>

#include <vector>

namespace Engine {
class Button;
class LayoutGroup;
class PagedList;
} // namespace Engine

namespace Engine::CanvasWalk {

// How much a held button shrinks, and how dark it goes.
constexpr float PressedScale = 0.94f;
constexpr float PressedShade = 0.82f;

// The components of an object that the walks ask for, each the first that SceneObject::Get would give.
struct Parts {
    const RectTransform* rect = nullptr;
    const Button* button = nullptr;
    const SoftMask* mask = nullptr;
    bool isCanvas = false;
    const LayoutGroup* group = nullptr;
    PagedList* pages = nullptr;
    const CameraPicture* picture = nullptr;
    // The graphics and particle effects, in the order of the object's components.
    struct Drawn {
        const Graphic* graphic = nullptr;
        const ParticleSystem* effect = nullptr;
    };
    std::vector<Drawn> drawn;
    // How many components the object had when these were found.
    std::size_t componentCount = static_cast<std::size_t>(-1);
};

// Looks through the object's components.
Parts PartsOf(const SceneObject& object);

struct Place {
    glm::mat3 toPixels{1};
    Rect rect; // the object's rectangle in its own space
    Rect clip; // in pixels: what the masks above leave
    Color tint = Colors::White;
    // What the object's parent offers it as its parent's rectangle: the canvas's, a widget's own, or an empty one
    // under anything else.
    Rect parentRect;
    const Parts* parts = nullptr;
};

class Visitor {
public:
    virtual ~Visitor() = default;
    // Whether held buttons are shrunk. The hit test leaves them whole, so that a finger near the edge of a button
    // is still over it when it comes up.
    bool showsPresses = true;

    // Before the graphics and children of an object.
    virtual void Enter(SceneObject&, const Place&) {}
    virtual void Graphic(const Engine::Graphic&, const Place&) {}
    // A mask's rectangle, in the object's own space, and how far in from its edges what it shows fades out.
    virtual void PushClip(const Place&, Rect, float) {}
    virtual void Particles(const ParticleSystem&, const Place&) {}
    virtual void PopClip() {}
};

// Fills the list with the live canvases, lowest order first.
void Canvases(std::vector<Canvas*>& canvases);
void Walk(Visitor& visitor);

} // namespace Engine::CanvasWalk
