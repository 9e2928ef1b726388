/*
 * Checks that the UI manager shows the screen belonging to the game state and keeps the icons for
 * sound off and haptics off in step with their managers. The test builds a bare canvas of named
 * objects, hands them to the manager, and then drives it through its button handlers and through
 * the managers directly.
 */
#include "framework/Scripts/UI/UIManager.h"

#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "tests/support/Phone.h"

namespace Brantel::Scripts::UI {
namespace {

using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

TEST(UIManager, SwitchesScreensByTheGameStateAndShowsTheSoundAndHapticsOffIcons) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        SceneObject& canvas = Scenes::Root().AddChild("Canvas");
        SceneObject& menu = canvas.AddChild("Main Menu");
        SceneObject& hud = canvas.AddChild("HUD");
        SceneObject& complete = canvas.AddChild("Level Complete");
        SceneObject& failed = canvas.AddChild("Level Failed");
        SceneObject& vibrationOff = menu.AddChild("Vibration Off");
        SceneObject& soundOff = menu.AddChild("Sound Off");
        // The menu is the one screen left showing, which matches the state before play begins.
        for (SceneObject* screen : {&hud, &complete, &failed})
            screen->Hide();
        UIManager& ui = canvas.Add<UIManager>(UIManager::Authored{
            .turnedOffVibrationIcons = {vibrationOff},
            .turnedOffSoundIcons = {soundOff},
            .mainMenuScreen = menu,
            .hudScreen = hud,
            .levelCompleteScreen = complete,
            .levelFailedScreen = failed,
        });
        // Both icons mean off, and sound and haptics are on at first, so adding the manager has to
        // leave neither showing.
        EXPECT_FALSE(vibrationOff.IsShown());
        EXPECT_FALSE(soundOff.IsShown());

        ui.OnSoundButtonClick();
        EXPECT_TRUE(AudioManager::IsMuted());
        EXPECT_TRUE(soundOff.IsShown());
        // Muted from elsewhere, the icon follows all the same.
        AudioManager::UnMute();
        EXPECT_FALSE(soundOff.IsShown());

        ui.OnVibrationButtonClick();
        EXPECT_FALSE(VibrationManager::CanVibrate());
        EXPECT_TRUE(vibrationOff.IsShown());

        // The button changes the game state, and the screens follow from that state.
        ui.OnPlayButtonClick();
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
        EXPECT_FALSE(menu.IsShown());
        EXPECT_TRUE(hud.IsShown());

        // Set without any button, the state still switches the screens. Exactly the failed screen
        // shows, not its neighbour for a completed level.
        GameStateManager::SetCurrentState(GameState::LevelFailed);
        EXPECT_FALSE(hud.IsShown());
        EXPECT_TRUE(failed.IsShown());
        EXPECT_FALSE(complete.IsShown());
    });
}

} // namespace
} // namespace Brantel::Scripts::UI
