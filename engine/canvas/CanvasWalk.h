// Goes through the shown graphics of every live canvas, back to front, with where each lies on screen. Painting,
// the hit test and layout all walk the same way, so what is seen on top is what takes the touch.
#pragma once

#include "engine/canvas/Graphics.h"

#include <glm/mat3x3.hpp>

namespace Engine::CanvasWalk {

// How much a held button shrinks, and how dark it goes.
constexpr float PressedScale = 0.94f;
constexpr float PressedShade = 0.82f;

struct Place {
    glm::mat3 toPixels{1};
    Rect rect; // the object's rectangle in its own space
    Rect clip; // in pixels: what the masks above leave
    Color tint = Colors::White;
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
