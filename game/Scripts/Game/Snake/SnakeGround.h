// Setting a snake's root down on the ground below it, as its steering does when the snake starts or comes back.
#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Snake {

// The root rides this far above the ground.
constexpr float RideHeight = 0.5f;

// Looks from 10 above the root straight down along its up for 50; on a hit the root rides above that point, and on a
// miss it stays. Gives whether there was ground.
inline bool SnapToGround(SceneObject& root, LayerMask groundLayer) {
    const Vector3 down = -Normalized(root.Rotation() * World::Up);
    const auto hit = Physics::Raycast(root.Position() + World::Up * 10.0f, down, 50, groundLayer);
    if (hit)
        root.SetPosition(hit->point + World::Up * RideHeight);
    return hit.has_value();
}

} // namespace Zorvek::Scripts::Game::Snake
