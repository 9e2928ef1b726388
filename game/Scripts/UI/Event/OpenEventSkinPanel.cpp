/*
 * Presents the prize for the place the player finished on, looked up in the event manager's
 * current event each time the popup is enabled. It only displays: sound, vibration and light come
 * first, then the skin and the coins. The manager's index and place must therefore still be those
 * of the finished event when the popup is shown.
 */
#include "game/Scripts/UI/Event/OpenEventSkinPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/PreviewSkinPanel.h"
#include "game/Scripts/UI/ScreenFeedback.h"

#include <string>

namespace Zorvek::Scripts::UI::Event {

namespace {

using Brantel::Scripts::Systems::AudioSystem::AudioManager;
using Brantel::Scripts::Systems::VibrationSystem::VibrationManager;

// The light is fast-forwarded by a random time in this range, so it looks under way.
constexpr float VfxWarmFrom = 5;
constexpr float VfxWarmTo = 10;

// The prize of the place the player finished the event on, or none for a place without one.
const EventReward* WonReward() {
    const int index = EventManager::CurrentEventIndex;
    const int place = EventManager::PlayerPositionEvent;
    if (index < 0 || index >= static_cast<int>(EventManager::Events.size()))
        return nullptr;
    const auto& rewards = EventManager::Events[static_cast<std::size_t>(index)].Rewards();
    // Places count from 1 and rewards from 0, so place 1 reads element 0; with three rewards,
    // place 4 gives none.
    if (place < 1 || place > static_cast<int>(rewards.size()))
        return nullptr;
    return &rewards[static_cast<std::size_t>(place - 1)];
}

} // namespace

void OpenEventSkinPanel::OnEnable() {
    AudioManager::PlaySfx(GameDataManager::AudioUnlockNewSkin, 1);
    VibrationManager::Vibrate(HapticPreset::Success);
    settings.lightVfx->Simulate(Random::Range(VfxWarmFrom, VfxWarmTo));

    const EventReward* reward = WonReward();
    // Without a prize only the coin panel is hidden; the preview and the coin label stay as they
    // were.
    if (!reward) {
        Log::Error("Error?");
        settings.moneyPanel->Hide();
        return;
    }
    // A prize of coins alone hides the preview, which other screens share and may have left
    // showing another skin.
    settings.previewSkinPanel->SetShown(reward->Skin() != nullptr);
    if (reward->Skin())
        PreviewSkinPanel::UpdatePreviewSkinAction(*reward->Skin(), false);
    settings.moneyPanel->SetShown(reward->MoneyCount() > 0);
    settings.moneyCountText->SetText("+" + std::to_string(reward->MoneyCount()));
}

void OpenEventSkinPanel::OnGetButtonClick() {
    ClickFeedback();
    Object().Hide();
    // The event screen leaves the preview alone when it closes under this popup, so the popup has
    // to hide it itself.
    settings.previewSkinPanel->Hide();
}

} // namespace Zorvek::Scripts::UI::Event
