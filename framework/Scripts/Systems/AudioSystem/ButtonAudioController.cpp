/*
 * Subscribes to the button on its own object at creation and plays the current clip on each click,
 * so a clip set later is heard from the next click; without a button it logs an error and stays
 * silent.
 */
#include "framework/Scripts/Systems/AudioSystem/ButtonAudioController.h"

#include "engine/core/Log.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"

namespace Brantel::Scripts::Systems::AudioSystem {

void ButtonAudioController::OnCreate() {
    Button* button = Object().Get<Button>();
    if (!button) {
        Log::Error("Error?");
        return;
    }
    thisButton = *button;
    thisButton->onClick.Add(this, &ButtonAudioController::OnClick);
}

void ButtonAudioController::OnClick() {
    AudioManager::PlaySfx(sfx, 1);
}

} // namespace Brantel::Scripts::Systems::AudioSystem
