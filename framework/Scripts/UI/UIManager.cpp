/*
 * Shows and hides the authored screens as the game state changes, and keeps the "off" icons in
 * step with sound and haptics. The button handlers change the managers, not the screens or icons.
 * The managers' signals then call back into this class, so a change made elsewhere shows in the
 * same way.
 */
#include "framework/Scripts/UI/UIManager.h"

#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"

namespace Brantel::Scripts::UI {

namespace {

// An empty reference is passed over, so a scene may leave out screens or icons.
void SetShown(const Ref<SceneObject>& screen, bool show) {
    if (screen)
        screen->SetShown(show);
}

} // namespace

void UIManager::OnCreate() {
    AudioManager::OnAudioStateChange.Add(this, &UIManager::UpdateSoundIcons);
    GameStateManager::OnGameStateChange.Add(this, &UIManager::OnGameStateChange);
    VibrationManager::OnVibrationStateChange.Add(this, &UIManager::UpdateVibrationIcons);
    // The signals tell of later changes, so the icons are set once here to match the present
    // state.
    UpdateSoundIcons();
    UpdateVibrationIcons();
}

// Mirrors the Adds of OnCreate; the signals are static and outlive this object, which must not be
// called once it is gone.
void UIManager::OnDestroy() {
    AudioManager::OnAudioStateChange.Remove(this, &UIManager::UpdateSoundIcons);
    GameStateManager::OnGameStateChange.Remove(this, &UIManager::OnGameStateChange);
    VibrationManager::OnVibrationStateChange.Remove(this, &UIManager::UpdateVibrationIcons);
}

void UIManager::OnPlayButtonClick() {
    GameStateManager::SetCurrentState(GameState::Game);
}

void UIManager::OnVibrationButtonClick() {
    VibrationManager::SetCanVibrate(!VibrationManager::CanVibrate());
}

void UIManager::OnSoundButtonClick() {
    if (AudioManager::IsMuted())
        AudioManager::UnMute();
    else
        AudioManager::Mute();
}

void UIManager::OnGameStateChange(GameState state) {
    switch (state) {
    case GameState::Game:
        SetShown(authored.mainMenuScreen, false);
        SetShown(authored.hudScreen, true);
        break;
    case GameState::LevelComplete:
        SetShown(authored.hudScreen, false);
        SetShown(authored.levelCompleteScreen, true);
        break;
    case GameState::LevelFailed:
        SetShown(authored.hudScreen, false);
        SetShown(authored.levelFailedScreen, true);
        break;
    // Other states leave the screens as they are.
    default:
        break;
    }
}

void UIManager::UpdateSoundIcons() {
    for (const Ref<SceneObject>& icon : authored.turnedOffSoundIcons)
        SetShown(icon, AudioManager::IsMuted());
}

void UIManager::UpdateVibrationIcons() {
    for (const Ref<SceneObject>& icon : authored.turnedOffVibrationIcons)
        SetShown(icon, !VibrationManager::CanVibrate());
}

} // namespace Brantel::Scripts::UI
