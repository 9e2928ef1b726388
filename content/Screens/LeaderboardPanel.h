// The leaderboard panel's layout on the menu's canvas: the balance in the corner, a cream panel with the five rivals
// and the player's row, the bonus button for coins, its popup, and the coins that fly to the balance.
#pragma once

#include "game/Scripts/UI/Leaderboard/LeaderBoardPanel.h"

namespace Zorvek::Content {

// Builds the panel, hidden, under `canvas` and binds its buttons.
Scripts::UI::LeaderBoardPanel& BuildLeaderboardPanel(SceneObject& canvas);

} // namespace Zorvek::Content
