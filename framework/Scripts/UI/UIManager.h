// A ready-made screen switcher for simple games: a main menu, a HUD during play and an end screen for each outcome,
// with icons that show when sound or haptics are off. The game has screens of its own and does not use it.
#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Brantel.h"
#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"

#include <vector>

namespace Brantel::Scripts::UI {

class UIManager : public Behaviour {
public:
    struct Authored {
        std::vector<Ref<SceneObject>> turnedOffVibrationIcons;
        std::vector<Ref<SceneObject>> turnedOffSoundIcons;
        Ref<SceneObject> mainMenuScreen;
        Ref<SceneObject> hudScreen;
        Ref<SceneObject> levelCompleteScreen;
        Ref<SceneObject> levelFailedScreen;
    };

    explicit UIManager(Authored authored) : authored(std::move(authored)) {}

    // Buttons.
    void OnPlayButtonClick();
    void OnVibrationButtonClick();
    void OnSoundButtonClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnGameStateChange(GameState state);
    void UpdateVibrationIcons();
    void UpdateSoundIcons();

    Authored authored;
};

} // namespace Brantel::Scripts::UI
