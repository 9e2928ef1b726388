#include "game/Scripts/UI/Leaderboard/LeaderBoardPosition.h"

#include <fmt/format.h>

namespace Zorvek::Scripts::UI::Leaderboard {

LeaderBoardPosition::LeaderBoardPosition(const Settings& settings) : settings(settings) {}

void LeaderBoardPosition::SetData(int position, const std::string& name, int fruitsCount, bool player) {
    isPlayer = player;
    if (settings.positionText) {
        settings.positionText->SetText(fmt::format("{}.", position));
    } else {
        if (settings.bgPanel)
            settings.bgPanel->sprite = player ? settings.playerBGPanel : settings.enemyBGPanel;
        if (settings.bgScorePanel)
            settings.bgScorePanel->sprite = player ? settings.playerScoreBGPanel : settings.enemyScoreBGPanel;
        settings.nameText->color = player ? settings.playerNameColor : settings.enemyNameColor;
    }
    settings.nameText->SetText(name);
    settings.fruitsCountText->SetText(fmt::format("{}", fruitsCount));
}

} // namespace Zorvek::Scripts::UI::Leaderboard
