// The game scene: one level. Its set-up builds the current island, the snakes and the pickups when it loads; the scene
// itself holds the camera rig, the in-level screen, the set-up and the queue that frees dropped segments.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Zorvek.h"

namespace Zorvek::Content {

// The level camera looks down this many degrees from this far behind the point it follows, which puts about 13 units
// across the picture at the snake.
constexpr float LevelCameraPitch = 57;
constexpr float LevelCameraDistance = 32;

void BuildGameScene(SceneObject& root);

} // namespace Zorvek::Content
