// The menu scene (build index 0): the islands in a row along the world's forward axis with the camera rig that glides
// along them, the menu snake, the main menu's canvas with its touch shield on top, the loading cover over all, and
// the watchers of rewarded ads and of the weekly event's end.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Zorvek.h"

namespace Zorvek::Content {

// The menu camera looks down this many degrees from this far behind and above the island it rests at; the next
// island shows smaller above it.
constexpr float MenuCameraPitch = 40;
constexpr float MenuCameraDistance = 44;
// The point the camera looks at lies this far ahead of the island it rests at, so that the island sits low.
constexpr float MenuCameraLookAhead = 5;

void BuildMenuScene(SceneObject& root);

} // namespace Zorvek::Content
