// The weekly event's screen: the first prize's skin in the big preview and on its icons, the time left, the task in
// hand, and the standings of the three rivals and the player. It closes itself when its event ends.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::UI::Leaderboard {
class LeaderBoardPosition;
}

namespace Zorvek::Scripts::UI::Event {

class EventPanel final : public Behaviour {
public:
    struct Settings {
        // Each shows the first prize's icon.
        std::vector<Ref<Image>> currentEventSkins;
        // The big 3D preview that the shop and the prize popup share, which shows the first prize here.
        Required<SceneObject> previewSkinPanel;
        // Glows behind the prize.
        Required<ParticleSystem> vfx;
        // Four rows: the top three, and the player's own place below them when it is lower.
        std::vector<Ref<Leaderboard::LeaderBoardPosition>> leaderBoardPositions;
        // The prize popup: while it presents a prize the preview is its own, and closing this screen leaves it.
        Ref<SceneObject> openEventSkinPanel;
    };

    explicit EventPanel(const Settings& settings) : settings(settings) {}

    // Fills the screen from the running event, or closes it when none runs.
    void UpdatePanelData();
    void OnBackButtonClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FillStandings();
    // Hides the screen, and the preview unless the prize popup presents it.
    void Close();
    // The event's own closing, from the bus of its end, which also comes while the screen is hidden.
    void EventEnded();

    Settings settings;
};

} // namespace Zorvek::Scripts::UI::Event
