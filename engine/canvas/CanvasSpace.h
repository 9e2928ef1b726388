// From an object on a canvas to screen pixels. Only the canvas and the renderer include this.
#pragma once

#include "engine/scene/SceneObject.h"

#include <glm/mat3x3.hpp>

#include <optional>

namespace Engine::CanvasSpace {

// The canvas's own space to pixels: its middle at the middle of the screen, scaled to fit.
glm::mat3 CanvasToPixels(Pixels screen);
// A child's own space to its parent's: its local position, its turn about the view axis and its scale.
glm::mat3 LocalToParent(const SceneObject& object);
// The object's own space to pixels, or nothing when no canvas holds it.
std::optional<glm::mat3> ToPixels(const SceneObject& object);
// Whether a canvas holds the object: what is on one is drawn by the canvas, not by cameras.
bool IsOnCanvas(const SceneObject& object);

Vector2 Apply(const glm::mat3& matrix, Vector2 point);
// The upright bounds of a rectangle carried by the matrix.
Rect Bounds(const glm::mat3& matrix, Rect rect);
Rect Intersect(Rect a, Rect b);
// Pixels to one unit of the matrix's space, along x.
float PixelsPerUnit(const glm::mat3& matrix);

} // namespace Engine::CanvasSpace
