// Small helpers that several systems share: transparency of pictures, interface checks, weighted choice, angles of
// directions, an explosion's push in the plane, a destination near a point, and shuffling.
#pragma once

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "framework/Brantel.h"

#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
class Graphic;
class SpriteRenderer;
class RigidBody2D;
class NavigationAgent;
enum class ForceMode2D;
} // namespace Engine

namespace Brantel::Scripts::Utilities::CustomExtensions {

// Replaces the alpha of the colour, 0 to 1, and keeps the rest.
void SetTransparency(Graphic& graphic, float transparency);
void SetTransparency(SpriteRenderer& renderer, float transparency);

// An interface is a class that has nothing but pure virtual functions to offer, so it cannot be made on its own.
// Whether `Type` offers it; never for a class that is no interface, nor for the interface itself.
template <class Type, class InterfaceType>
constexpr bool ImplementsInterface() {
    return std::is_abstract_v<InterfaceType> && std::is_polymorphic_v<InterfaceType> &&
           std::is_base_of_v<InterfaceType, Type> && !std::is_same_v<Type, InterfaceType>;
}
// The same for the type an object has when the program runs, which may be derived from the one it is known by.
template <class InterfaceType, class Object>
bool ImplementsInterface(const Object& object) {
    if constexpr (std::is_abstract_v<InterfaceType> && std::is_polymorphic_v<Object>)
        return dynamic_cast<const InterfaceType*>(&object) != nullptr;
    else
        return ImplementsInterface<Object, InterfaceType>();
}

// An index drawn with chances in proportion to the weights: (1, 0, 3) gives 0 a quarter of the time and 2 otherwise.
// 0 when no weight is above 0.
int GetRandomIndexByValueAsChance(std::span<const float> elements);

// The direction's angle from the x axis toward y, in degrees, 0 to below 360.
float ToAngle(Vector2 direction);
// The unit vector at an angle in degrees from the x axis toward y.
Vector2 FromAngleToDirectionVector(float angle);

// Pushes the body away from `explosionPosition`: with all of `explosionForce` at the centre, falling off in a straight
// line to nothing at `explosionRadius`. `upwardsModifier` lifts the direction of the push toward y. A body at the very
// centre has no direction to be pushed in and stays as it is.
void AddExplosionForce2D(RigidBody2D& body, float explosionForce, Vector2 explosionPosition, float explosionRadius,
                         float upwardsModifier, ForceMode2D mode);

// Sends the agent to a point chosen by chance within `range` of `point`, on the ground plane. Whether it went.
bool SetApproximateDestination(NavigationAgent& agent, Vector3 point, float range);

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int index = static_cast<int>(list.size()) - 1; index > 0; --index)
        std::swap(list[static_cast<std::size_t>(index)], list[static_cast<std::size_t>(Random::Range(0, index + 1))]);
}

} // namespace Brantel::Scripts::Utilities::CustomExtensions
