// What the screens do alike: the sound and buzz of a pressed button, the popup's entrance and a button's pulse. The
// game scene's screens play them in real time, so that they move while the game stands still; the menu's in scaled
// time.
#pragma once

#include "engine/tween/Tween.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

// The button sound at full volume and a light buzz, before a button's handler acts.
void ClickFeedback();

// The popup's animated root rises from below the screen into place while it grows out of nothing, first in height,
// then, a moment later, in width. Gives the tween of the width, the last to end.
Tween PopupEntrance(SceneObject& panel, bool inRealTime);

// A quick swell of the object to `peak` times its size and back to its own.
void Pulse(SceneObject& object, float peak, bool inRealTime);

} // namespace Zorvek::Scripts::UI
