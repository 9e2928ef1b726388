// The main menu's one controller, in the menu scene. When the scene loads it sets the menu's music, quality, game
// state and time scale, lays the islands out as a carousel, puts the snake on the current island and starts banking
// the last level; from then on it serves every button of the menu: Play, the bonus level, the shops, the daily
// challenge, the leaderboard, the weekly event and the settings drop-down. Each frame it refreshes the running
// boost's clock and the challenge button. The panels it opens hide its buttons while they are up (HideUI) and show
// them again when they close (ShowUI).
//
// The buttons and the menu's own state are in UIMenuManager.cpp, the carousel's touches and the snake's hop between
// islands in UIMenuManagerCarousel.cpp, the settings drop-down and the name popup in UIMenuManagerSettings.cpp, and
// the banking of the last level in UIMenuManagerBanking.cpp.
#pragma once

#include "engine/canvas/Controls.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Systems/CreativeSystem/LevelSetEvent.h"
#include "game/Scripts/Game/Data/ProgressCredits.h"
#include "game/Scripts/Game/Events/UnlockLocationsEvent.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::UI {

class CameraControllerMenu;
class FoodMenuPreview;
class LocationPreview;

class UIMenuManager final : public Behaviour {
public:
    // What the scene wires. A Ref left empty is a panel that the menu does not have yet: its button does what it can
    // without it.
    struct Settings {
        // Shown while vibration is off.
        std::vector<Ref<SceneObject>> turnedOffVibrationIcons;
        // The menu snake's root, made once; the skin's head and tail go under it.
        Template snakePreview;
        // Where the coins of the last level start their flight.
        Ref<SceneObject> spawnPointForFoodAnimationPreview;
        // The puff where the snake pops up or hides.
        Template cloudsFx;
        // The hint panel.
        Ref<SceneObject> snakeNotificationPanel;
        // Shown while sound is muted.
        Ref<SceneObject> turnedOffAudioIcon;

        // The bonus-level toast: its panel, its text and the text's backing copy, its background, and where the
        // panel rests.
        Required<RectTransform> showTextPanel;
        Required<Label> showText, showTexBG;
        Required<Image> showTextPanelImage;
        Required<SceneObject> target;

        // The bonus-level button: its one-off glow, the object that pops, the button, the bar whose CutOff hides
        // the unfilled share and the track it fills, and the icons of the not-ready and ready states.
        Required<Image> glow;
        Required<SceneObject> bonusLevelButtonTransform;
        Required<Button> bonusLevelButton;
        Required<SoftMask> progressBarForBonusLevel;
        Required<SceneObject> progressBarTrackForBonusLevel;
        Required<SceneObject> bonusLevelButtonInactiveIcon, bonusLevelButtonActiveIcon;

        // The rate-us popup and its animated root.
        Ref<SceneObject> rateUsPopup;
        Ref<RectTransform> rateUsPopupMainRoot;

        // The daily-challenge button with its three marks, the challenge popup, and the time to the next challenge.
        Required<Button> challengeButton;
        Required<SceneObject> challengeActive, challengeComplete, challengeInactive;
        Ref<SceneObject> challengePopup;
        Required<Label> challengeTimer;

        // One flying coin, where the coins fly to, and the balance.
        Template coinAnimationPreviewGameObject;
        Ref<SceneObject> targetForCoins;
        Required<Label> coinsCountText;

        // The running boost's icon and time left.
        Required<Image> previewCurrentBoost;
        Required<Label> boostTimerText;

        // The fruit targets of a closed island: the panel, three target rows, one background for each number of
        // targets, the rows' movable root, and the parent of flying coins.
        Required<SceneObject> unlockPanel;
        std::vector<Ref<FoodMenuPreview>> foodMenuPreviews;
        std::vector<Ref<SceneObject>> panelForFruits;
        Required<RectTransform> rootForFruits;
        Ref<SceneObject> rootForAnimations;

        // The settings button, the drop-down's slots in slot order, the images that fade with it, its background.
        Required<SceneObject> settingsButton;
        std::vector<Ref<SceneObject>> settingsButtons;
        std::vector<Ref<Image>> settingsImages;
        Required<RectTransform> settingsBGRecRectTransform;

        // The name popup, its animated panel and its input.
        Ref<SceneObject> changeNamePopup;
        Ref<RectTransform> changeNamePanel;
        Ref<TextField> inputPlayerName;

        // Play: the object that pops in and out, and the button on it.
        Required<SceneObject> playButtonController;
        Required<Button> playButton;

        // The islands' parent, and the carousel's camera rig.
        Required<SceneObject> rootForLocationsPreview;
        Required<CameraControllerMenu> cameraControllerMenu;

        // The shops: their buttons, the skins shop, the boosts panel, the shop's badge, and a coming-soon panel.
        Required<Button> skinsShopButton, boostsShopButton;
        Ref<SceneObject> skinsShopPanel;
        Ref<SceneObject> boostsPanelManager;
        Required<SceneObject> skinsShopNotification;
        Ref<SceneObject> comingSoonPanel;

        // The open-skin panel, the event's prize panel, the leaderboard, the event panel and the event's button.
        Ref<SceneObject> openSkinPanel, openEventSkinPanel, leaderBoard, eventPanel;
        Required<SceneObject> eventButton;
    };

    // The distance between two islands along the carousel.
    static constexpr float cameraMoveStep = 15;
    // The menu snake's root scale, and its head's and tail's within it.
    static constexpr float snakeScaleMultiply = 2;
    static constexpr float SnakePartScale = 0.75f;
    // The balances at which a random common and a random rare skin can be bought, which the shop's badge points to.
    // The settings drop-down's background while closed, in canvas units.
    static constexpr Vector2 ClosedSettingsSize{120, 150};
    static constexpr float CommonSkinBadgeBalance = 500;
    static constexpr float RareSkinBadgeBalance = 1000;

    // The first menu of the process, until the banking routine has run.
    static inline bool isFirstStart = true;
    static inline bool canShowNotificationForShop = true;
    // Raised by the data store when the selected skin changes; the menu reloads its snake.
    static inline Signal<>& UpdateSnakeSkinAction = Game::UpdateSnakeSkinAction;

    explicit UIMenuManager(const Settings& settings);

    void ShowUI();
    void HideUI();
    void CheckNotificationForShop(bool canShow);
    void UpdateData();
    void UpdateLocationsPreview();

    // The carousel's camera is gliding.
    bool cameraIsActive = false;
    // The camera has come to this island, or the nearest island changed during a drag.
    void CheckTargetLocation(int target);

    // The carousel's touches, from the full-screen surface under the buttons; positions in screen pixels.
    void PointerDown(Vector2 at);
    void PointerUp(Vector2 at);
    void BeginDrag(Vector2 at);
    void Drag(Vector2 at);
    void EndDrag(Vector2 at);

    // Buttons.
    void OnPlayButtonClick();
    void OnBonusLevelButtonClick();
    void OnShopButtonClick();
    void OnBoostShopButtonClick();
    void OnBoostShopButtonForComingSoonClick();
    void OnChallengeButtonClick();
    void OnLeaderBoardButtonClick();
    void OnEventButtonClick();

    // The settings drop-down and the name popup.
    void OnSettingsButtonClick();
    void OnAudioButtonClick();
    void OnToggleVibrationButtonClick();
    void OnPrivacySettingsButtonClick();
    void OnConsentSettingsButtonClick();
    void ConsentButtonTimer();
    void OnRateUsButtonClick();
    void OnChangeNameButtonClick();
    void OnAcceptNameButtonClick();
    void ShowSettings();
    void HideSettings();

    // Banking the last level.
    void AnimationPreviewCoins();
    void AnimationTextCoins(int amount);
    void CheckAvailableRateUsPopup();

    // Read by tests and pictures.
    int CameraPosIndex() const { return cameraPosIndex; }
    int SnakePosIndex() const { return snakePosIndex; }
    bool IsCalculatingProgress() const { return isCalculateProgress; }
    bool IsSettingsOpen() const { return settingsIsActive; }
    bool IsNamePopupOpen() const { return changeNamePopupIsActive; }
    SceneObject* SnakeTransform() const { return snakeTransform.Get(); }
    const std::vector<Ref<LocationPreview>>& LocationsPreviews() const { return locationsPreviews; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void FirstShowUi();
    void ShowWidget(SceneObject& widget, Button* button, float delay);
    void HideWidget(SceneObject& widget, Button* button, float delay);
    void LoadSnake();
    void SnakeHiding();
    void SnakeAppears();
    void LoadSceneGame();
    void ShowBonusToast();
    void RefreshBoostPreview();
    void RefreshChallengeButton();
    void CurrencyAmountChange(float amount, float deltaAmount);
    void CheckEventButton();
    void OnVibrationStateChange();
    void OnAudioStateChange();
    void LevelSet(const Brantel::Scripts::Systems::CreativeSystem::LevelSetEvent& data);
    void UnlockLocation();
    Vector3 ToViewport(Vector2 at) const;

    // Banking the last level.
    Routine CalculateProgress();
    void SetBankingButtonsEnabled(bool isEnabled);
    bool CheckUnlockLevelSkin();
    void CheckEventRewardData();
    // The balance label counts from one balance to the other.
    void StartCountUp(float oldCoins, float newCoins);
    Routine AnimationForCoins(float oldCoins, float newCoins);

    // The name popup's input, saved when it differs from the name last saved.
    void UpdatePlayerName();

    Settings settings;
    bool settingsIsActive = false;
    bool _consentButtonAvailable = true;
    Vector3 pos1{}, pos2{};
    int cameraPosIndex = 0;
    int snakePosIndex = 0;
    std::vector<Ref<LocationPreview>> locationsPreviews;
    Ref<SceneObject> snakeTransform;
    Ref<SceneObject> snakeHead, snakeTail;
    Tween sequence;
    std::string playerName;
    Ref<Camera> cam;
    bool isPointerDown = false;
    bool isCalculateProgress = false;
    bool changeNamePopupIsActive = false;
    bool swipeIsBegin = false;
    bool isFirstVelocityCheck = false;
    Vector2 velocity{}, dir{};
    // When the last drag event came, in real seconds.
    double lastDragTime = 0;
    bool bonusLevelButtonGlowCanBeAnimated = false;
    // The balance's count-up, while it runs.
    RoutineHandle coinsCountUp;
};

} // namespace Zorvek::Scripts::UI
