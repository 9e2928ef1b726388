// One row of a standings list: a place, a name and a fruit count, styled as the player's row or a rival's. The
// leaderboard panel and the weekly event's screen fill their rows with it.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <string>

namespace Zorvek::Scripts::UI::Leaderboard {

class LeaderBoardPosition final : public Behaviour {
public:
    struct Settings {
        // A row with a place shows it and keeps its look; a row without one is styled for whose it is.
        Ref<Label> positionText;
        Required<Label> nameText;
        Required<Label> fruitsCountText;
        Ref<Image> bgPanel;
        Ref<Image> bgScorePanel;
        Color playerNameColor, enemyNameColor;
        Sprite playerBGPanel, enemyBGPanel;
        Sprite playerScoreBGPanel, enemyScoreBGPanel;
    };

    explicit LeaderBoardPosition(const Settings& settings) : settings(settings) {}

    void SetData(int position, const std::string& name, int fruitsCount, bool isPlayer);

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::UI::Leaderboard
