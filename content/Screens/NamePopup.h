// The popup in which the player types the name that the rankings and leaderboards show for the player's snake: a
// field that takes the keyboard when tapped, and OK, which saves the name.
#pragma once

#include "engine/canvas/Controls.h"
#include "game/Zorvek.h"

namespace Zorvek::Content {

struct NamePopupParts {
    // The popup with its shade, hidden until the menu opens it.
    Required<SceneObject> popup;
    // The panel that makes the popup's entrance.
    Required<RectTransform> panel;
    Required<TextField> input;
    Required<Button> accept;
};

// Lays the popup out under `canvas`, over what the canvas holds so far.
NamePopupParts BuildNamePopup(SceneObject& canvas);

} // namespace Zorvek::Content
