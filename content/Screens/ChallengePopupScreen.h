// The daily challenge's popup on the menu's canvas: the challenge with its progress row and chest, or the wait with
// its timer, each with its skip for an ad; and the opened chest with the reward and its claim button.
#pragma once

#include "game/Scripts/UI/ChallengePopup.h"

namespace Zorvek::Content {

// Builds the popup, hidden, under `canvas`, and binds its buttons.
Scripts::UI::ChallengePopup& BuildChallengePopup(SceneObject& canvas);

} // namespace Zorvek::Content
