// One cell of the boosts panel: the boost's picture, how long it runs, and either the mark of the ad that gives it,
// the mark that no ad is ready, or, while it runs, the time it has left. A tap asks for the ad.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/Snake/BoostSettings.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

class BoostsPanelManager;

class PreviewBoostForShop final : public Behaviour {
public:
    struct Settings {
        Required<Image> boostImage;
        // The watch-an-ad mark, and the mark that no ad is ready.
        Required<SceneObject> activeAdvIcon, inactiveAdvICon;
        // The time left while the boost runs.
        Required<SceneObject> timerPanel;
        Required<Label> timerText;
        // How long the boost runs once taken; the cell may do without it.
        Ref<Label> boostTimeText;
    };

    explicit PreviewBoostForShop(const Settings& settings);

    void SetData(Snake::BoostSettings& boost, BoostsPanelManager& panel);
    void UpdateData();
    void UpdatePanel();

    void OnClick();
    void AdvertisingComplete(bool isComplete);

    const Snake::BoostSettings* Boost() const { return boostSettings; }
    // The ad placement of this cell's boost.
    std::string Placement() const;

protected:
    void OnFrame() override;

private:
    Settings settings;
    Snake::BoostSettings* boostSettings = nullptr;
    Ref<BoostsPanelManager> boostsesPanelManager;
};

} // namespace Zorvek::Scripts::UI
