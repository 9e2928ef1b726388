// The player's row of the global leaderboard on a level's end screen: place, name, total fruit and the fruit this
// level brought. After the doubling bonus the numbers run on to the leaderboard's new ones.
//
// The end screens reach the row through two notices. A row takes them over when it is first shown, so the row of the
// end screen on show is the one they fill, whichever end screen the level came to.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

class FinalScreenLeaderBoard final : public Behaviour {
public:
    struct Settings {
        Required<Label> positionText, nameText, totalFruitsText, newFruitsText;
    };

    // Real seconds the numbers take to reach their new values.
    static constexpr float CountUpSeconds = 0.5f;

    // Fills the row from the leaderboard, once it has been credited with the level's fruit.
    static inline Action<> InitializeAction;
    // Runs the numbers on, once the leaderboard has been credited a second time by the bonus.
    static inline Action<> UpdateFinalScreenLeaderBoardAction;

    explicit FinalScreenLeaderBoard(const Settings& settings);

    void Initialize();
    void UpdatePanel();

    // The values first shown.
    int Position() const { return position; }
    int TotalFruitsCount() const { return totalFruitsCount; }
    int NewFruitsCount() const { return newFruitsCount; }

protected:
    void OnCreate() override;

private:
    void ShowPosition(int place);

    Required<Label> positionText, nameText, totalFruitsText, newFruitsText;
    int position = 0;
    int totalFruitsCount = 0;
    int newFruitsCount = 0;
};

} // namespace Zorvek::Scripts::UI
