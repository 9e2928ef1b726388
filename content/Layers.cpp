#include "content/Layers.h"

#include "engine/physics/Physics.h"

namespace Zorvek::Content::Layers {

void LetLayersMeet() {
    // The player's head finds rivals' bodies and heads, its own body, boosts and obstacles.
    Physics::LetLayersMeet(PlayerHeadTrigger, {Body, EnemyHeadTrigger, SpecialBoost, Obstacle});
    // A rival's head finds any body and any other head.
    Physics::LetLayersMeet(EnemyHeadTrigger, {Body, EnemyHeadTrigger});
    // Only the mouth eats, so a wide mouth never touches a body.
    Physics::LetLayersMeet(Mouth, {Pickup});
    Physics::LetLayersMeet(SolidHead, {Wall, Obstacle});
    Physics::LetLayersMeet(GhostHead, {Wall});
    Physics::LetLayersMeet(ObstacleFade, {CameraTrigger});
}

} // namespace Zorvek::Content::Layers
