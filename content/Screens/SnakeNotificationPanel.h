// The menu hint's layout and texts: a snake beside a cream speech bubble that slides in from the screen's left edge
// over the islands, below the side columns.
#pragma once

#include "game/Scripts/UI/SnakeNotificationPanel.h"

namespace Zorvek::Content {

// Lays the hint out, out of sight, under `canvas`.
Scripts::UI::SnakeNotificationPanel& BuildSnakeNotificationPanel(SceneObject& canvas);

} // namespace Zorvek::Content
