// The game scene's screen. While a level runs it shows the heads-up display: the boost taken from the shop with its
// lives, the sprint indicator, the island's best result, the player's level bar, the live ranking and the 90-second
// clock, whose end finishes the level. It runs the pause popup, and when the level ends it shows the end screens:
// the offer to revive, the failed and the complete screen with their fruit, the doubling bonus and Collect.
//
// The heads-up display and the pause popup are in UIGameManager.cpp, the end screens and the match bookkeeping in
// UIGameManagerEndScreens.cpp.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/core/DateTime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Template.h"
#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"
#include "game/Scripts/Game/Data/LocationProgress.h"
#include "game/Scripts/Game/Events/LoadLocationProgressEvent.h"
#include "game/Scripts/Game/Events/UpdateLifeInUIEvent.h"
#include "game/Scripts/Game/Events/UseBoostEvent.h"
#include "game/Scripts/Game/LevelScreen.h"

#include <optional>
#include <vector>

namespace Zorvek::Scripts::UI {

class FoodPreview;
class PanelForLeaderBoard;

class UIGameManager final : public LevelScreen {
public:
    // What the scene wires of the heads-up display and the pause popup.
    struct Hud {
        Required<SceneObject> hudScreen;
        Required<Label> bestRecordScore;
        Required<Image> recordBar;
        Required<Label> recordPercent;
        // The ranking rows, top first.
        std::vector<Ref<PanelForLeaderBoard>> panels;
        Required<SceneObject> homeButton;
        Required<SceneObject> homePopup, homePanel;
        Required<SceneObject> boostActive, boostNotActive;
        Required<Image> boostFromShopImage;
        // The object that holds the boost's icon and its life count.
        Required<SceneObject> boostFromShopHolder;
        Required<Label> lifeCount;
        Required<SceneObject> bgPanelForFruits, mainPanel;
        Required<Image> timeBar;
        Required<Label> timerText;
    };

    // What the scene wires of the end screens.
    struct EndScreens {
        Required<SceneObject> levelCompleteScreen, levelFailedScreen;
        // One fruit row, with a FoodPreview on its root.
        Template foodPreviewPanel;
        // The failed screen.
        Required<SceneObject> rootForFoodLevelFailed, mainRootLevelFailed, collectButtonLevelFailed;
        Required<Label> coinsCountLevelFailed;
        Required<SceneObject> bonusButtonLevelFailed, bonusInactiveLevelFailed;
        // The revive offer.
        Required<SceneObject> revivePopup;
        Required<Image> reviveTimerImage;
        Required<SceneObject> skipButton, timerPanel, reviveButton;
        // The complete screen.
        Required<SceneObject> rootForFoodsLevelComplete, mainRootLevelComplete;
        Required<Label> coinsCountLevelComplete;
        Required<SceneObject> collectButtonLevelComplete, bonusButtonLevelComplete, bonusInactiveLevelComplete;
    };

    struct Settings {
        Hud hud;
        EndScreens endScreens;
    };

    // The level's clock, in seconds of game time.
    static constexpr int LevelSeconds = 90;
    // Seconds of game time between two refreshes of the ranking.
    static constexpr float RankingInterval = 0.5f;

    explicit UIGameManager(const Settings& settings);

    // Buttons bound in the scene.
    void OnHomeButtonClick();
    void OnNoButtonClick();
    void OnYesButtonClick();
    void OnCollectButtonClick();
    void OnBonusButtonClick();
    void OnReviveButtonClick();
    void OnSkipButtonClick();

    // Read by tests and pictures.
    const std::optional<Game::LocationProgress>& CurrentLocationProgress() const { return locationProgress; }
    bool ReviveIsUsed() const { return reviveIsUsed; }
    bool BonusWasReceived() const { return bonusWasReceived; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // The heads-up display.
    Routine RefreshRanking();
    Routine RunClock();
    void WriteClock(int seconds);
    void LoadAchievements(const Game::Events::LoadLocationProgressEvent& data);
    void UseBoost(const Game::Events::UseBoostEvent& data);
    void UpdateLifeInUI(const Game::Events::UpdateLifeInUIEvent& data);
    void OnGameStateChange(GameState state);

    // The end screens.
    void ShowLevelComplete();
    void ShowLevelFailed();
    void ClosePausePopup();
    Routine ReviveTimer();
    void RevivePlayer(bool success);
    void ShowLevelProgress();
    void ShowFruitRows(SceneObject& root);
    void UpdateBonusButtons();
    bool BonusIsOffered() const;
    void GetBonus(bool success);
    Routine ShowAnimationForCoinsCount(Ref<Label> label, int oldCount, int newCount);
    void LoadMenu();
    // Seconds since the screen was made, by the local clock, pauses and ads included.
    int PlayedSeconds() const;
    // Hears the clock run out, so that a revive granted after it can still end the level.
    void ClockRanOut();
    void CloseReviveOffer();
    // The record of the level's end; `seconds` is the play time just credited, so the two agree.
    void SendLevelComplete(const char* result, int seconds) const;
    void CreditLeaderboardAndEvent() const;
    // Credits the play time and the play-time challenge; gives the seconds credited.
    int CreditPlayTime() const;
    static void CollectButtonEntrance(SceneObject& button);

    Settings settings;
    DateTime startGameTime;
    std::vector<Ref<FoodPreview>> foodsPreview;
    std::optional<Game::LocationProgress> locationProgress;
    bool reviveIsUsed = false;
    RoutineHandle reviveTimerCoroutine;
    bool bonusWasReceived = false;
    bool canClickOnCollectButton = true;
    bool canClickOnBonusButton = true;
    bool isRevived = false;
    // The level's end as the end screens keep it: whether the clock has run out, the revive offer is open, the
    // result has been credited to the leaderboard, the event and the play time, and the player is on the way to the
    // menu, after which no end of the level shows anything.
    bool clockRanOut = false;
    bool reviveOfferIsOpen = false;
    bool levelIsCredited = false;
    bool levelIsLeft = false;
};

} // namespace Zorvek::Scripts::UI
