/*
 * Helpers without state of their own, for colours, weighted choice, angles, pushes and
 * destinations. Angles are degrees from x toward y throughout, and SetApproximateDestination
 * builds its offset with FromAngleToDirectionVector.
 */
#include "framework/Scripts/Utilities/CustomExtensions.h"

#include "engine/canvas/Graphics.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <numeric>

namespace Brantel::Scripts::Utilities::CustomExtensions {

void SetTransparency(Graphic& graphic, float transparency) {
    graphic.color = graphic.color.WithAlpha(transparency);
}

void SetTransparency(SpriteRenderer& renderer, float transparency) {
    renderer.color = renderer.color.WithAlpha(transparency);
}

// Walks the running sum until it passes the draw. Weights (1, 0, 3) sum to 4: a draw of 0.5 gives
// 0, a draw of 1 gives 2. The strict comparison keeps a zero weight from being chosen in the loop.
int GetRandomIndexByValueAsChance(std::span<const float> elements) {
    const float draw = std::accumulate(elements.begin(), elements.end(), 0.0f) * Random::Value();
    float runningSum = 0;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        runningSum += elements[index];
        if (runningSum > draw)
            return static_cast<int>(index);
    }
    return 0;
}

float ToAngle(Vector2 direction) {
    // atan2 gives -180 to 180, so (0, -1) comes out as -90 and is turned to 270 below.
    const float degrees = glm::degrees(std::atan2(direction.y, direction.x));
    if (degrees >= 0)
        return degrees;
    // A hair below the axis would round up to a whole turn, which lies outside [0, 360).
    const float turned = degrees + 360;
    return turned < 360 ? turned : 0;
}

Vector2 FromAngleToDirectionVector(float angle) {
    const float radians = glm::radians(angle);
    return {std::cos(radians), std::sin(radians)};
}

void AddExplosionForce2D(RigidBody2D& body, float explosionForce, Vector2 explosionPosition, float explosionRadius,
                         float upwardsModifier, ForceMode2D mode) {
    Vector2 direction = body.Position() - explosionPosition;
    const float distance = glm::length(direction);
    // Stops before the division by a zero length.
    if (distance <= 0)
        return;
    direction /= distance;
    if (upwardsModifier != 0) {
        direction.y += upwardsModifier;
        // Back to unit length, so the lift changes where the push goes and not how strong it is.
        direction = glm::normalize(direction);
    }
    // With a radius of 4, a body at distance 1 gets 0.75 of the force, and one at 4 or beyond gets
    // none.
    const float share = explosionRadius > 0 ? std::clamp(1 - distance / explosionRadius, 0.0f, 1.0f) : 0;
    body.AddForce(direction * (explosionForce * share), mode);
}

bool SetApproximateDestination(NavigationAgent& agent, Vector3 point, float range) {
    const float angle = Random::Range(0.0f, 360.0f);
    // The square root spreads the points evenly over the disc; without it they would crowd round
    // the centre.
    const float distance = range * std::sqrt(Random::Value());
    const Vector2 offset = FromAngleToDirectionVector(angle) * distance;
    return agent.SetDestination(point + Vector3(offset.x, 0, offset.y));
}

} // namespace Brantel::Scripts::Utilities::CustomExtensions
