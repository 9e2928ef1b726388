/*
 * Lets the presence of a place label decide how a row is drawn. With one, the place is written and
 * isPlayer has no effect; without one, the position is ignored and isPlayer picks the sprites and
 * the name's colour.
 */
#include "game/Scripts/UI/Leaderboard/LeaderBoardPosition.h"

namespace Zorvek::Scripts::UI::Leaderboard {

void LeaderBoardPosition::SetData(int position, const std::string& name, int fruitsCount, bool isPlayer) {
    if (settings.positionText) {
        settings.positionText->SetText(std::to_string(position) + ".");
    } else {
        if (settings.bgPanel)
            settings.bgPanel->sprite = isPlayer ? settings.playerBGPanel : settings.enemyBGPanel;
        if (settings.bgScorePanel)
            settings.bgScorePanel->sprite = isPlayer ? settings.playerScoreBGPanel : settings.enemyScoreBGPanel;
        settings.nameText->color = isPlayer ? settings.playerNameColor : settings.enemyNameColor;
    }
    settings.nameText->SetText(name);
    settings.fruitsCountText->SetText(std::to_string(fruitsCount));
}

} // namespace Zorvek::Scripts::UI::Leaderboard
