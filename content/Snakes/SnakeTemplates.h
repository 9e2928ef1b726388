// The snakes' templates: the player's and the rivals' roots, and the head, segment and tail of every skin whose models
// are authored under "Models/Snakes/<skin>/".
#pragma once

#include "game/Zorvek.h"

namespace Zorvek::Content {

void RegisterSnakeTemplates();

} // namespace Zorvek::Content
