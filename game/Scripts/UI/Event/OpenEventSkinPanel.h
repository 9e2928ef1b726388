// The popup that presents the prize of a weekly event that has just ended: the skin won in the big preview and the
// coins that came with it. The prize is already paid when it shows.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI::Event {

class OpenEventSkinPanel final : public Behaviour {
public:
    struct Settings {
        Required<ParticleSystem> lightVfx;
        // The big 3D preview that the shop and the event screen share, which shows the prize here.
        Required<SceneObject> previewSkinPanel;
        // The coins won, shown only when there are some.
        Required<SceneObject> moneyPanel;
        Required<Label> moneyCountText;
    };

    explicit OpenEventSkinPanel(const Settings& settings) : settings(settings) {}

    void OnGetButtonClick();

protected:
    // Shown by the menu while the event manager still describes the finished event.
    void OnEnable() override;

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::UI::Event
