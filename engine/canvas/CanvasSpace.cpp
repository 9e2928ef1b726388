/*
 * Builds the 3x3 matrices that carry points from an object's own space to screen pixels,
 * multiplying in one local matrix for each step up to the canvas. Points are column vectors, so
 * the rightmost factor applies first: scale, then turn, then move. Nothing is kept between calls.
 */
#include "engine/canvas/CanvasSpace.h"

#include "engine/canvas/Graphics.h"

#include <cmath>

namespace Engine::CanvasSpace {

namespace {

glm::mat3 Translation(Vector2 by) {
    glm::mat3 matrix(1);
    matrix[2] = {by, 1};
    return matrix;
}

glm::mat3 Scaling(Vector2 by) {
    glm::mat3 matrix(1);
    matrix[0][0] = by.x;
    matrix[1][1] = by.y;
    return matrix;
}

} // namespace

glm::mat3 CanvasToPixels(Pixels screen) {
    return Translation(Vector2(screen) * 0.5f) * Scaling(Vector2(Canvas::Scale()));
}

glm::mat3 LocalToParent(const SceneObject& object) {
    // Only the direction of the turned right axis in the xy plane counts: a quarter turn about z
    // sends it to (0, 1), an angle of 90 degrees.
    const Vector3 right = object.LocalRotation() * World::Right;
    const float angle = std::atan2(right.y, right.x);
    glm::mat3 turn(1);
    turn[0] = {std::cos(angle), std::sin(angle), 0};
    turn[1] = {-std::sin(angle), std::cos(angle), 0};
    return Translation(Vector2(object.LocalPosition())) * turn * Scaling(Vector2(object.LocalScale()));
}

std::optional<glm::mat3> ToPixels(const SceneObject& object) {
    // The recursion ends here, so the canvas object's own position, turn and scale never enter the
    // result.
    if (object.Get<Canvas>())
        return CanvasToPixels(Canvas::ScreenSize());
    if (!object.Parent())
        return std::nullopt;
    const std::optional<glm::mat3> parent = ToPixels(*object.Parent());
    if (!parent)
        return std::nullopt;
    return *parent * LocalToParent(object);
}

bool IsOnCanvas(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at->Get<Canvas>())
            return true;
    }
    return false;
}

Vector2 Apply(const glm::mat3& matrix, Vector2 point) {
    return Vector2(matrix * glm::vec3(point, 1));
}

Rect Bounds(const glm::mat3& matrix, Rect rect) {
    // A turn can make any corner the outermost, so all four are carried over.
    const Vector2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    Rect bounds{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Vector2 corner : corners) {
        const Vector2 at = Apply(matrix, corner);
        bounds.min = glm::min(bounds.min, at);
        bounds.max = glm::max(bounds.max, at);
    }
    return bounds;
}

Rect Intersect(Rect a, Rect b) {
    Rect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    // Rectangles that do not meet give zero size, not a negative one: x spans 0 to 10 and 20 to 30
    // become 20 to 20.
    both.max = glm::max(both.max, both.min);
    return both;
}

float PixelsPerUnit(const glm::mat3& matrix) {
    return glm::length(Vector2(matrix[0]));
}

} // namespace Engine::CanvasSpace
