#include "game/Scripts/UI/UIMenuManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/scene/Scenes.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/Events/GameplayEvents.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/BoostsPanelManager.h"
#include "game/Scripts/UI/CameraControllerMenu.h"
#include "game/Scripts/UI/ChallengePopup.h"
#include "game/Scripts/UI/FoodMenuPreview.h"
#include "game/Scripts/UI/LocationPreview.h"
#include "game/Scripts/UI/ScreenFeedback.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zorvek::Scripts::UI {

namespace {

using namespace Brantel::Scripts::Systems;
using AdvertisingSystem::AdvertisingManager;
using AnalyticsSystem::AnalyticsManager;
using AudioSystem::AudioManager;
using CreativeSystem::LevelSetEvent;
using CurrencySystem::GameCurrencyManager;
using PubSubSystem::PubSubManager;
using VibrationSystem::VibrationManager;

constexpr int GameScene = 1;
constexpr float MusicFadeSeconds = 1;
// The buttons pop in and out over this long, the shop and bonus buttons after the first delay, Play after the
// second.
constexpr float PopSeconds = 0.2f;
constexpr float ShopButtonsDelay = 0.1f;
constexpr float PlayButtonDelay = 0.15f;
// Play breathes: up to this scale and back, in these seconds.
constexpr float PlayPulseScale = 1.05f;
constexpr float PlayPulseUp = 0.2f;
constexpr float PlayPulseDown = 0.5f;
// The ready bonus icon beats twice a round.
constexpr float BonusPulseScale = 1.05f;
// The bonus glow grows to this and fades out in its seconds, once a menu.
constexpr float GlowScale = 1.2f;
constexpr float GlowSeconds = 0.3f;
// The toast slides in, waits, and fades.
constexpr float ToastSlideSeconds = 0.5f;
constexpr float ToastFadeDelay = 1.5f;
constexpr float ToastFadeSeconds = 1;
// A button that is pressed to no effect swells and settles.
constexpr float NudgeScale = 1.2f;
constexpr float NudgeUp = 0.1f;
constexpr float NudgeDown = 0.2f;
// The anchored y of the fruit targets' root for one, two and three targets.
constexpr float FruitRootY[] = {-150, -25, 110};

std::string TwoByTwo(int first, int second) {
    return fmt::format("{:02}:{:02}", first, second);
}

} // namespace

UIMenuManager::UIMenuManager(const Settings& settings) : settings(settings) {}

void UIMenuManager::OnCreate() {
    CheckNotificationForShop(canShowNotificationForShop);

    AudioManager::PlayMusic(GameDataManager::AudioMainMenu, MusicFadeSeconds);
    cam = Camera::Main();
    playerName = GameDataManager::PlayerName;

    SceneObject& play = settings.playButton->Object();
    Tweens::Scale(play, PlayPulseScale, PlayPulseUp)
        .Then(Tweens::Scale(play, 1, PlayPulseDown))
        .SetLoops(Forever, Loop::Restart);
    SceneObject& bonusIcon = *settings.bonusLevelButtonActiveIcon;
    sequence = Tweens::Scale(bonusIcon, BonusPulseScale, 0.1f)
                   .Then(Tweens::Scale(bonusIcon, 1, 0.25f))
                   .Then(Tweens::Scale(bonusIcon, BonusPulseScale, 0.12f))
                   .Then(Tweens::Scale(bonusIcon, 1, 0.25f))
                   .SetLoops(Forever, Loop::Restart);

    EventManager::changeEventAction.Add(this, &UIMenuManager::CheckEventButton);
    EventManager::eventCompleteAction.Add(this, &UIMenuManager::CheckEventRewardData);
    GameCurrencyManager::OnGameCurrencyChange.Add(this, &UIMenuManager::CurrencyAmountChange);
    VibrationManager::OnVibrationStateChange.Add(this, &UIMenuManager::OnVibrationStateChange);
    AudioManager::OnAudioStateChange.Add(this, &UIMenuManager::OnAudioStateChange);
    PubSubManager::RegisterListener<LevelSetEvent>(this, &UIMenuManager::LevelSet);
    PubSubManager::RegisterListener<Game::Events::UnlockLocationsEvent>(this, &UIMenuManager::UnlockLocation);
    UpdateSnakeSkinAction.Add(this, &UIMenuManager::LoadSnake);

    Screen::qualityLevel = 0;
    GameStateManager::SetCurrentState(GameState::Menu);
    Time::SetScale(1);

    RectTransform& background = *settings.settingsBGRecRectTransform;
    background.Object().Hide();
    background.SetSize(ClosedSettingsSize);

    CheckEventButton();
    OnVibrationStateChange();
    OnAudioStateChange();

    const auto& locations = GameDataManager::Locations;
    for (std::size_t index = 0; index < locations.size(); ++index) {
        // Hidden until every island has its first look, so that open islands show their fruit at once.
        SceneObject& island = Instantiate(locations[index].LocationPreviewGameObject(),
                                          {.parent = *settings.rootForLocationsPreview, .hidden = true});
        auto* preview = island.Get<LocationPreview>();
        if (!preview) {
            Log::Error("Error?");
            continue;
        }
        island.SetPosition(World::Forward * (cameraMoveStep * static_cast<float>(index)));
        preview->SetData(false);
        locationsPreviews.emplace_back(*preview);
    }
    UpdateLocationsPreview();
    for (const Ref<LocationPreview>& preview : locationsPreviews)
        preview->Object().Show();

    cameraPosIndex = GameDataManager::CurrentLocationIndex;
    // The snake stands on an open island, even when the last one viewed was closed.
    snakePosIndex = std::min(cameraPosIndex, GameDataManager::LastOpenLocationIndex);
    SceneObject& rig = settings.cameraControllerMenu->Object();
    rig.SetPosition(rig.Position() + World::Forward * (cameraMoveStep * static_cast<float>(cameraPosIndex)));

    LoadSnake();
    if (isFirstStart)
        FirstShowUi();
}

// Routines start once the menu is live, before its first frame.
void UIMenuManager::OnStart() {
    StartRoutine(CalculateProgress());
}

void UIMenuManager::OnDestroy() {
    EventManager::changeEventAction.Remove(this, &UIMenuManager::CheckEventButton);
    EventManager::eventCompleteAction.Remove(this, &UIMenuManager::CheckEventRewardData);
    GameCurrencyManager::OnGameCurrencyChange.Remove(this, &UIMenuManager::CurrencyAmountChange);
    VibrationManager::OnVibrationStateChange.Remove(this, &UIMenuManager::OnVibrationStateChange);
    AudioManager::OnAudioStateChange.Remove(this, &UIMenuManager::OnAudioStateChange);
    PubSubManager::UnregisterListener<LevelSetEvent>(this, &UIMenuManager::LevelSet);
    PubSubManager::UnregisterListener<Game::Events::UnlockLocationsEvent>(this, &UIMenuManager::UnlockLocation);
    UpdateSnakeSkinAction.Remove(this, &UIMenuManager::LoadSnake);
}

void UIMenuManager::FirstShowUi() {
    settings.unlockPanel->Hide();
    settings.unlockPanel->SetLocalScale(0.0f);
    const auto hideAtOnce = [](SceneObject& widget, Button& button) {
        button.SetEnabled(false);
        widget.Hide();
        widget.SetLocalScale(0.0f);
    };
    hideAtOnce(settings.boostsShopButton->Object(), *settings.boostsShopButton);
    hideAtOnce(settings.skinsShopButton->Object(), *settings.skinsShopButton);
    hideAtOnce(*settings.bonusLevelButtonTransform, *settings.bonusLevelButton);
    hideAtOnce(*settings.playButtonController, *settings.playButton);
    settings.showTextPanel->Object().SetPosition(settings.target->Position());
    ShowUI();
}

// A show cancels a hide that is still running and the other way round, so that whichever came last holds.
void UIMenuManager::ShowWidget(SceneObject& widget, Button* button, float delay) {
    Tweens::Kill(widget);
    widget.Show();
    const Ref<Button> pressed = button ? Ref<Button>(*button) : Ref<Button>();
    Tweens::Scale(widget, 1, PopSeconds).SetDelay(delay).OnComplete([pressed] {
        if (pressed)
            pressed->SetEnabled(true);
    });
}

void UIMenuManager::HideWidget(SceneObject& widget, Button* button, float delay) {
    Tweens::Kill(widget);
    if (button)
        button->SetEnabled(false);
    const Ref<SceneObject> hidden = widget;
    Tweens::Scale(widget, 0, PopSeconds).SetDelay(delay).OnComplete([hidden] {
        if (hidden)
            hidden->Hide();
    });
}

void UIMenuManager::ShowUI() {
    ShowWidget(*settings.unlockPanel, nullptr, 0);
    ShowWidget(settings.boostsShopButton->Object(), &*settings.boostsShopButton, ShopButtonsDelay);
    ShowWidget(settings.skinsShopButton->Object(), &*settings.skinsShopButton, ShopButtonsDelay);
    ShowWidget(*settings.bonusLevelButtonTransform, &*settings.bonusLevelButton, ShopButtonsDelay);
    ShowWidget(*settings.playButtonController, &*settings.playButton, PlayButtonDelay);
    UpdateData();
}

void UIMenuManager::HideUI() {
    HideWidget(*settings.unlockPanel, nullptr, 0);
    HideWidget(settings.boostsShopButton->Object(), &*settings.boostsShopButton, ShopButtonsDelay);
    HideWidget(settings.skinsShopButton->Object(), &*settings.skinsShopButton, ShopButtonsDelay);
    HideWidget(*settings.bonusLevelButtonTransform, &*settings.bonusLevelButton, ShopButtonsDelay);
    HideWidget(*settings.playButtonController, &*settings.playButton, PlayButtonDelay);
    Tweens::Kill(settings.showTextPanel->Object());
    settings.showTextPanel->Object().SetPosition(settings.target->Position());
}

void UIMenuManager::UpdateData() {
    const BonusLevelSettings& bonus = GameDataManager::BonusLevelSettings;
    const float need = static_cast<float>(std::max(bonus.NeedAmountFruits(), 1));
    settings.progressBarForBonusLevel->CutOff = 1 - static_cast<float>(bonus.LastAmountFruits) / need;
    const bool isReady = bonus.LastAmountFruits >= bonus.NeedAmountFruits();
    settings.progressBarForBonusLevel->Object().SetShown(!isReady);
    // The track goes with its fill: a ready bonus level shows no empty bar.
    settings.progressBarTrackForBonusLevel->SetShown(!isReady);
    settings.bonusLevelButtonInactiveIcon->SetShown(!isReady);
    settings.bonusLevelButtonActiveIcon->SetShown(isReady);
    if (!isReady) {
        settings.glow->Object().Hide();
    } else if (bonus.LastAmountFruits == bonus.NeedAmountFruits() && !bonusLevelButtonGlowCanBeAnimated) {
        bonusLevelButtonGlowCanBeAnimated = true;
        Image& glow = *settings.glow;
        glow.Object().Show();
        glow.Object().SetLocalScale(1.0f);
        glow.color.a = 1;
        Tweens::Scale(glow.Object(), GlowScale, GlowSeconds);
        Tweens::Fade(glow, 0, GlowSeconds);
    }

    const bool isOpen = GameDataManager::LastOpenLocationIndex >= cameraPosIndex;
    settings.playButtonController->SetShown(isOpen);

    if (isOpen) {
        settings.unlockPanel->Hide();
    } else {
        settings.unlockPanel->Show();
        const auto& steps = GameDataManager::UnlockSettings.UnlockSettings();
        const std::size_t step = static_cast<std::size_t>(cameraPosIndex - 1);
        const std::vector<FoodsSettingsForLocation> none;
        const auto& targets = step < steps.size() ? steps[step].FoodsSettingsForOpenLocation() : none;
        if (step >= steps.size())
            Log::Error("Error?");
        int shown = 0;
        for (std::size_t index = 0; index < settings.foodMenuPreviews.size(); ++index) {
            FoodMenuPreview* row = settings.foodMenuPreviews[index].Get();
            if (!row)
                continue;
            const bool hasTarget = index < targets.size();
            row->Object().SetShown(hasTarget);
            if (hasTarget) {
                const FoodsSettingsForLocation& food = targets[index];
                row->SetData(food.FoodType(), GameDataManager::GetCurrentFruitCount(food.FoodType()), food.FoodCount());
                ++shown;
            }
        }
        for (std::size_t index = 0; index < settings.panelForFruits.size(); ++index) {
            if (settings.panelForFruits[index])
                settings.panelForFruits[index]->SetShown(static_cast<int>(index) == shown - 1);
        }
        if (shown > 0 && shown <= 3) {
            RectTransform& root = *settings.rootForFruits;
            root.SetAnchoredPosition({root.AnchoredPosition().x, FruitRootY[shown - 1]});
        }
    }

    if (settings.inputPlayerName)
        settings.inputPlayerName->SetText(GameDataManager::PlayerName);
    settings.coinsCountText->SetText(FormatNumber(GameCurrencyManager::CurrencyAmount()));
}

void UIMenuManager::UpdateLocationsPreview() {
    for (std::size_t index = 0; index < locationsPreviews.size(); ++index) {
        LocationPreview* preview = locationsPreviews[index].Get();
        if (!preview)
            continue;
        const bool isOpen = static_cast<int>(index) <= GameDataManager::LastOpenLocationIndex;
        preview->SetData(isOpen);
        preview->LockController().SetShown(!isOpen);
    }
}

void UIMenuManager::LoadSnake() {
    if (!snakeTransform) {
        snakeTransform = Instantiate(settings.snakePreview);
        SnakeAppears();
    }
    if (snakeHead)
        snakeHead->Destroy();
    if (snakeTail)
        snakeTail->Destroy();
    const SkinSettings* skin = GameDataManager::CurrentSkin;
    if (!skin) {
        Log::Error("Error?");
        return;
    }
    SceneObject& root = *snakeTransform;
    const Placement placement{.parent = root, .position = root.Position(), .rotation = root.Rotation()};
    snakeHead = Instantiate(skin->Head(), placement);
    snakeHead->SetLocalScale(SnakePartScale);
    snakeTail = Instantiate(skin->Tail(), placement);
    snakeTail->SetLocalScale(SnakePartScale);
}

void UIMenuManager::OnFrame() {
    RefreshBoostPreview();
    RefreshChallengeButton();
    ChallengeManager::CheckTimer();
}

void UIMenuManager::RefreshBoostPreview() {
    if (settings.boostsPanelManager && settings.boostsPanelManager->IsActive())
        return;
    GameDataManager::CheckBoost();
    const Snake::BoostSettings* boost = GameDataManager::CurrentBoost;
    settings.previewCurrentBoost->Object().SetShown(boost != nullptr);
    if (!boost)
        return;
    settings.previewCurrentBoost->sprite = boost->BoostIconForGame();
    const int left = std::max(boost->RemainingSeconds(), 0);
    settings.boostTimerText->SetText(TwoByTwo(left / 60, left % 60));
}

void UIMenuManager::RefreshChallengeButton() {
    if (ChallengeManager::ChallengeIsActive()) {
        const Challenge* challenge = ChallengeManager::CurrentChallenge();
        const bool isComplete = challenge && challenge->CurrentState() == ChallengeState::Completed;
        settings.challengeComplete->SetShown(isComplete);
        settings.challengeActive->SetShown(!isComplete);
        settings.challengeInactive->Hide();
    } else {
        settings.challengeComplete->Hide();
        settings.challengeActive->Hide();
        settings.challengeInactive->Show();
        // Hours and minutes, a minute up, so that the last minute reads 00:01 rather than 00:00.
        const int seconds = ChallengeManager::TimerForNextChallenge() + 60;
        settings.challengeTimer->SetText(TwoByTwo(seconds / 3600, seconds % 3600 / 60));
    }
}

void UIMenuManager::CheckNotificationForShop(bool canShow) {
    canShowNotificationForShop = canShow;
    const float balance = GameCurrencyManager::CurrencyAmount();
    const bool canBuy = (balance >= CommonSkinBadgeBalance && !GameDataManager::AllRandomCommonSkinsUnlocked) ||
                        (balance >= RareSkinBadgeBalance && !GameDataManager::AllRandomRareSkinsUnlocked);
    settings.skinsShopNotification->SetShown(canShow && canBuy);
}

void UIMenuManager::CurrencyAmountChange(float amount, float deltaAmount) {
    settings.coinsCountText->SetText(FormatNumber(amount));
    if (deltaAmount > 0)
        CheckNotificationForShop(true);
}

void UIMenuManager::CheckEventButton() {
    const bool isRunning = EventManager::CurrentEventIndex != -1;
    settings.eventButton->SetShown(isRunning);
}

void UIMenuManager::OnVibrationStateChange() {
    for (const Ref<SceneObject>& icon : settings.turnedOffVibrationIcons) {
        if (icon)
            icon->SetShown(!VibrationManager::CanVibrate());
    }
}

void UIMenuManager::OnAudioStateChange() {
    if (settings.turnedOffAudioIcon)
        settings.turnedOffAudioIcon->SetShown(AudioManager::IsMuted());
}

void UIMenuManager::LevelSet(const LevelSetEvent& data) {
    const int count = static_cast<int>(GameDataManager::Locations.size());
    if (data.Level < 0 || data.Level >= count) {
        Log::Warning("No island {} to jump to: there are {}", data.Level, count);
        return;
    }
    GameDataManager::CurrentLocationIndex = data.Level;
    Scenes::Load(GameScene);
}

void UIMenuManager::UnlockLocation() {
    GameDataManager::UnlockLocation();
    UpdateData();
    UpdateLocationsPreview();
}

void UIMenuManager::OnPlayButtonClick() {
    ClickFeedback();
    // A closed island is never played, even by a press that came in while Play was going away.
    if (GameDataManager::CurrentLocationIndex > GameDataManager::LastOpenLocationIndex)
        return;
    SceneObject* boostsPanel = settings.boostsPanelManager.Get();
    if (boostsPanel && AdvertisingManager::IsRewardedAdAvailable() && GameDataManager::CheckBoost() &&
        !boostsPanel->IsActive()) {
        // The boosts panel offers a boost for an ad before the level.
        boostsPanel->Show();
        if (auto* panel = boostsPanel->Get<BoostsPanelManager>())
            panel->SetData(BoostPanelType::PreStart, *this);
        HideSettings();
        HideUI();
        return;
    }
    LoadSceneGame();
}

void UIMenuManager::LoadSceneGame() {
    Tweens::KillAll();
    Scenes::Load(GameScene);
}

void UIMenuManager::OnBonusLevelButtonClick() {
    ClickFeedback();
    if (GameDataManager::BonusLevelSettings.Available) {
        AnalyticsManager::SendEvent(AnalyticsSystem::Events::BonusLevelStartEvent{});
        GameDataManager::BonusLevelSettings.Activate();
        LoadSceneGame();
        return;
    }
    ShowBonusToast();
}

void UIMenuManager::ShowBonusToast() {
    SceneObject& panel = settings.showTextPanel->Object();
    Tweens::Kill(panel);
    Tweens::Kill(*settings.showText);
    Tweens::Kill(*settings.showTexBG);
    Tweens::Kill(*settings.showTextPanelImage);
    panel.SetPosition(settings.target->Position());
    Tweens::LocalMoveX(panel, 0, ToastSlideSeconds);

    const BonusLevelSettings& bonus = GameDataManager::BonusLevelSettings;
    const std::string text = fmt::format("COLLECT {} FRUITS", bonus.NeedAmountFruits() - bonus.CurrentAmountFruits);
    for (Label* label : {&*settings.showText, &*settings.showTexBG}) {
        label->SetText(text);
        label->color.a = 1;
        Tweens::Fade(*label, 0, ToastFadeSeconds).SetDelay(ToastFadeDelay);
    }
    settings.showTextPanelImage->color.a = 1;
    Tweens::Fade(*settings.showTextPanelImage, 0, ToastFadeSeconds).SetDelay(ToastFadeDelay);

    SceneObject& button = *settings.bonusLevelButtonTransform;
    Tweens::Scale(button, NudgeScale, NudgeUp).Then(Tweens::Scale(button, 1, NudgeDown));
}

void UIMenuManager::OnShopButtonClick() {
    ClickFeedback();
    // The skins shop opens here; until it is there the menu stays as it is.
    if (!settings.skinsShopPanel) {
        HideSettings();
        return;
    }
    settings.skinsShopPanel->Show();
    HideSettings();
    HideUI();
}

void UIMenuManager::OnBoostShopButtonClick() {
    ClickFeedback();
    // The boosts panel, as the shop of boosts, opens here; until it is there the menu stays as it is.
    if (!settings.boostsPanelManager) {
        HideSettings();
        return;
    }
    settings.boostsPanelManager->Show();
    if (auto* panel = settings.boostsPanelManager->Get<BoostsPanelManager>())
        panel->SetData(BoostPanelType::Shop, *this);
    HideSettings();
    HideUI();
}

void UIMenuManager::OnBoostShopButtonForComingSoonClick() {
    if (settings.comingSoonPanel)
        settings.comingSoonPanel->Show();
}

void UIMenuManager::OnChallengeButtonClick() {
    ClickFeedback();
    // The challenge popup opens here; until it is there the menu stays as it is.
    if (!settings.challengePopup) {
        HideSettings();
        return;
    }
    settings.challengePopup->Show();
    if (auto* popup = settings.challengePopup->Get<ChallengePopup>())
        popup->SetData(*this);
    HideSettings();
    HideUI();
}

void UIMenuManager::OnLeaderBoardButtonClick() {
    ClickFeedback();
    HideSettings();
    // The leaderboard panel opens here.
    if (settings.leaderBoard)
        settings.leaderBoard->Show();
}

void UIMenuManager::OnEventButtonClick() {
    ClickFeedback();
    HideSettings();
    // The event panel opens here.
    if (settings.eventPanel)
        settings.eventPanel->Show();
}

} // namespace Zorvek::Scripts::UI
