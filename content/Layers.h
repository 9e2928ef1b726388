// The layers of the game's objects.
#pragma once

#include "engine/scene/Layer.h"
#include "game/Zorvek.h"

namespace Zorvek::Content::Layers {

constexpr Layer Ground{1};
// The fence round an island that keeps snakes on it.
constexpr Layer Wall{2};
constexpr Layer Obstacle{3};
// Bones and tails.
constexpr Layer Body{4};
constexpr Layer PlayerHeadTrigger{5};
constexpr Layer EnemyHeadTrigger{6};
constexpr Layer Mouth{7};
// Fruit and coins.
constexpr Layer Pickup{8};
constexpr Layer SpecialBoost{9};
constexpr Layer SolidHead{10};
constexpr Layer GhostHead{11};
constexpr Layer ObstacleFade{12};
constexpr Layer CameraTrigger{13};
// Seen only by the camera of the skin preview.
constexpr Layer Preview{14};

// Joins the layers whose colliders meet; all others pass through each other.
void LetLayersMeet();

} // namespace Zorvek::Content::Layers
