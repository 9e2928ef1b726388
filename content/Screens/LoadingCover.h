// The cover over the menu at launch: the game's picture and name, and dots that keep bouncing while the consent flow
// and the first ads are awaited.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Zorvek.h"

namespace Zorvek::Content {

// A canvas of its own over the menu's, under the consent windows and ads, with its LoadingScreenManager.
void BuildLoadingCover(SceneObject& root);

} // namespace Zorvek::Content
