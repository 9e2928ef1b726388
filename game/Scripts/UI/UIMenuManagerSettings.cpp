// The settings drop-down under the gear and the player's name popup.
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "game/Scripts/UI/RateUsPopup.h"
#include "game/Scripts/UI/ScreenFeedback.h"
#include "game/Scripts/UI/UIMenuManager.h"

namespace Zorvek::Scripts::UI {

namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Brantel::Scripts::Systems::AudioSystem::AudioManager;
using Brantel::Scripts::Systems::SaveSystem::SaveManager;
using Brantel::Scripts::Systems::VibrationSystem::VibrationManager;

// The slots of the drop-down that are not always there.
constexpr std::size_t ConsentSlot = 4;
constexpr std::size_t RateUsSlot = 5;
// Shown on an iPhone only, so never here.
constexpr std::size_t IPhoneSlot = 6;
// A slot's spacing below the gear, and the first slot's extra gap, in canvas units.
constexpr float SlotSpacing = 120;
constexpr float SlotGap = 10;
constexpr float OpenSeconds = 0.3f;
constexpr float FadeInSeconds = 0.1f;
constexpr float FadeOutSeconds = 0.2f;
// The background's height for none, one, two and three slots hidden.
constexpr float BackgroundHeights[] = {1050, 900, 800, 680};
// What an empty name is saved as.
constexpr const char* DefaultPlayerName = "Player";
// The gear swells when pressed.
constexpr float GearScale = 1.2f;
constexpr float GearUp = 0.1f;
constexpr float GearDown = 0.2f;

bool SlotShows(std::size_t slot) {
    if (slot == ConsentSlot)
        return AdvertisingManager::IsConsentRegion();
    if (slot == RateUsSlot)
        return !GameDataManager::FiveStarsForRateUsWasActivated;
    return slot != IPhoneSlot;
}

} // namespace

void UIMenuManager::OnSettingsButtonClick() {
    ClickFeedback();
    if (settingsIsActive)
        HideSettings();
    else
        ShowSettings();
    SceneObject& gear = *settings.settingsButton;
    Tweens::Scale(gear, GearScale, GearUp).Then(Tweens::Scale(gear, 1, GearDown));
}

void UIMenuManager::ShowSettings() {
    int hidden = 0;
    for (std::size_t slot = 0; slot < settings.settingsButtons.size(); ++slot) {
        if (!SlotShows(slot)) {
            ++hidden;
            continue;
        }
        SceneObject* button = settings.settingsButtons[slot].Get();
        if (!button)
            continue;
        Tweens::Kill(*button);
        button->Show();
        button->SetLocalPosition({});
        const float y = -static_cast<float>(static_cast<int>(slot) - hidden + 1) * SlotSpacing - SlotGap;
        Tweens::LocalMoveY(*button, y, OpenSeconds);
    }
    for (const Ref<Image>& image : settings.settingsImages) {
        if (!image)
            continue;
        // A fade-out still running from a quick close would outlast the fade-in and leave the entries unseen.
        Tweens::Kill(*image);
        image->color = {1, 1, 1, 0};
        Tweens::Fade(*image, 1, FadeInSeconds);
    }
    RectTransform& background = *settings.settingsBGRecRectTransform;
    background.Object().Show();
    Tweens::Kill(background);
    const float height = BackgroundHeights[std::min(hidden, static_cast<int>(std::size(BackgroundHeights)) - 1)];
    Tweens::Resize(background, {ClosedSettingsSize.x, height}, OpenSeconds);
    settingsIsActive = true;
}

void UIMenuManager::HideSettings() {
    for (const Ref<SceneObject>& slot : settings.settingsButtons) {
        if (!slot)
            continue;
        Tweens::Kill(*slot);
        const Ref<SceneObject> button = slot;
        Tweens::LocalMoveY(*slot, 0, OpenSeconds).OnComplete([button] {
            if (button)
                button->Hide();
        });
    }
    for (const Ref<Image>& image : settings.settingsImages) {
        if (!image)
            continue;
        Tweens::Kill(*image);
        Tweens::Tint(*image, {1, 1, 1, 0}, FadeOutSeconds);
    }
    RectTransform& background = *settings.settingsBGRecRectTransform;
    background.Object().Hide();
    Tweens::Kill(background);
    Tweens::Resize(background, ClosedSettingsSize, OpenSeconds);
    settingsIsActive = false;
}

void UIMenuManager::OnAudioButtonClick() {
    if (AudioManager::IsMuted())
        AudioManager::UnMute();
    else
        AudioManager::Mute();
    ClickFeedback();
}

void UIMenuManager::OnToggleVibrationButtonClick() {
    AudioManager::PlaySfx(GameDataManager::AudioButton, 1);
    VibrationManager::SetCanVibrate(!VibrationManager::CanVibrate());
    if (VibrationManager::CanVibrate())
        VibrationManager::Vibrate(HapticPreset::LightImpact);
}

void UIMenuManager::OnPrivacySettingsButtonClick() {
    ClickFeedback();
    AdvertisingManager::OpenPrivacySettings();
}

void UIMenuManager::OnConsentSettingsButtonClick() {
    if (!_consentButtonAvailable)
        return;
    _consentButtonAvailable = false;
    ClickFeedback();
    AdvertisingManager::OpenConsentSettings([life = Ref<UIMenuManager>(*this)] {
        if (life)
            life->ConsentButtonTimer();
    });
}

void UIMenuManager::ConsentButtonTimer() {
    _consentButtonAvailable = true;
}

// Also opened without a press, when the menu finds a rating due.
void UIMenuManager::OnRateUsButtonClick() {
    ClickFeedback();
    HideSettings();
    auto* popup = settings.rateUsPopup ? settings.rateUsPopup->Get<RateUsPopup>() : nullptr;
    if (!popup)
        return;
    HideUI();
    settings.rateUsPopup->Show();
    popup->SetData(*this);
    if (RectTransform* root = settings.rateUsPopupMainRoot.Get())
        PopupEntrance(root->Object(), false);
}

void UIMenuManager::OnChangeNameButtonClick() {
    ClickFeedback();
    if (!settings.changeNamePopup) {
        HideSettings();
        return;
    }
    if (settings.inputPlayerName)
        settings.inputPlayerName->SetText(GameDataManager::PlayerName);
    settings.changeNamePopup->Show();
    changeNamePopupIsActive = true;
    HideSettings();
    HideUI();
    if (settings.changeNamePanel)
        PopupEntrance(settings.changeNamePanel->Object(), false);
}

void UIMenuManager::OnAcceptNameButtonClick() {
    ClickFeedback();
    UpdatePlayerName();
    if (settings.changeNamePopup)
        settings.changeNamePopup->Hide();
    changeNamePopupIsActive = false;
    ShowUI();
}

// The name is kept as typed, spaces and markup included: every label that shows it reads it as plain text and fits it
// to its box.
void UIMenuManager::UpdatePlayerName() {
    if (!settings.inputPlayerName)
        return;
    const std::string& text = settings.inputPlayerName->Text();
    if (text.empty()) {
        playerName = DefaultPlayerName;
    } else if (text != playerName) {
        playerName = text;
    } else {
        return;
    }
    SaveManager::Save(Game::SaveKeys::PlayerName, playerName);
    GameDataManager::SetPlayerName(playerName);
}

} // namespace Zorvek::Scripts::UI
