// One row of a leaderboard: the place, the name and the fruit count, and the look of the player's row or of a
// rival's. A row with a place label of its own keeps the look it was built with. Names are shown as typed, never read
// as markup, since players choose them.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <string>

namespace Zorvek::Scripts::UI::Leaderboard {

class LeaderBoardPosition final : public Behaviour {
public:
    struct Settings {
        Ref<Label> positionText;
        Required<Label> nameText;
        Required<Label> fruitsCountText;
        // The row's background and that of its count.
        Ref<Image> bgPanel;
        Ref<Image> bgScorePanel;
        Color playerNameColor, enemyNameColor;
        Sprite playerBGPanel, enemyBGPanel;
        Sprite playerScoreBGPanel, enemyScoreBGPanel;
    };

    explicit LeaderBoardPosition(const Settings& settings);

    void SetData(int position, const std::string& name, int fruitsCount, bool isPlayer);

    // The last call's player flag, for tests.
    bool IsPlayer() const { return isPlayer; }

private:
    Settings settings;
    bool isPlayer = false;
};

} // namespace Zorvek::Scripts::UI::Leaderboard
