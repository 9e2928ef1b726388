/*
 * Runs the heads-up display of a level and its pause popup. OnCreate puts the display into its
 * starting state and subscribes to game state changes and published events; OnStart then launches
 * two independent routines, one for the ranking and one for the clock. Events update the boost,
 * the lives and the stored progress as they arrive, while a change of state to failed or complete
 * brings up the end screens. Pausing sets the time scale to 0, which also holds both routines, as
 * they wait in game time.
 */
#include "game/Scripts/UI/UIGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/PanelForLeaderBoard.h"
#include "game/Scripts/UI/ScreenFeedback.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zorvek::Scripts::UI {

namespace {

// The home button swells to this share of its size when pressed.
constexpr float HomePulse = 1.3f;
// The lives the boost of three lives starts a level with.
constexpr const char* ImmortalLives = "3";
// The level bar is full at this level.
constexpr float FullRecordLevel = 100;
constexpr int SecondsPerMinute = 60;
// The game scene's screens move while the game stands still.
constexpr bool InRealTime = true;

} // namespace

UIGameManager::UIGameManager(const Settings& settings) : settings(settings) {}

void UIGameManager::OnCreate() {
    LevelScreen::OnCreate();
    const Hud& hud = settings.hud;

    // Either track has an even chance.
    const bool firstTrack = Random::Value() < 0.5f;
    AudioManager::PlayMusic(
        firstTrack ? GameDataManager::AudioGamePlayBackground1 : GameDataManager::AudioGamePlayBackground2, 1);
    GameStateManager::SetCurrentState(GameState::Game);

    hud.boostActive->Hide();
    hud.boostNotActive->Show();

    const Snake::BoostSettings* boost = GameDataManager::CurrentBoost;
    // A bonus level hides the boost even when one is selected. The life count is left alone in
    // that case, as it sits in the hidden holder.
    if (!boost || GameDataManager::BonusLevelSettings.Active) {
        hud.boostFromShopHolder->Hide();
    } else {
        hud.boostFromShopHolder->Show();
        hud.boostFromShopImage->sprite = boost->BoostIconForGame();
        if (boost->BoostType() == BoostType::Immortal) {
            hud.lifeCount->Object().Show();
            hud.lifeCount->SetText(ImmortalLives);
        } else {
            hud.lifeCount->Object().Hide();
        }
    }

    // Wall clock time, so the play time measured from here doesn't depend on the time scale.
    startGameTime = WallClock::Now();
    Screen::qualityLevel = 1;
    GameStateManager::SetCurrentState(GameState::Game);
    // The clock and the ranking wait in game time and would stand still if the scale were left at
    // 0, the value the pause popup sets.
    Time::SetScale(1);

    hud.hudScreen->Show();
    settings.endScreens.levelCompleteScreen->Hide();
    settings.endScreens.levelFailedScreen->Hide();

    const int location = GameDataManager::CurrentLocationIndex;
    const auto& scores = GameDataManager::ProgressScores;
    // An index outside the scores reads as 0, which shows "Best 0%".
    const int best = location >= 0 && location < static_cast<int>(scores.size()) ? scores[location] : 0;
    hud.bestRecordScore->SetText(fmt::format("Best {0}%", best));

    hud.bgPanelForFruits->Show();
    hud.mainPanel->Show();

    const auto& locations = GameDataManager::Locations;
    const int enemies =
        location >= 0 && location < static_cast<int>(locations.size()) ? locations[location].EnemiesCount() : 0;
    for (std::size_t row = 0; row < hud.panels.size(); ++row) {
        if (!hud.panels[row])
            continue;
        SceneObject& panel = hud.panels[row]->Object();
        // The comparison includes the row equal to the enemy count, which makes room for the
        // player: four enemies show rows 0 to 4, five in all. Without a valid location the count
        // is 0 and one row remains.
        if (static_cast<int>(row) <= enemies)
            panel.Show();
        else
            panel.Hide();
    }

    // Added after the state changes above, so those don't call this screen's own handler.
    GameStateManager::OnGameStateChange.Add(this, &UIGameManager::OnGameStateChange);
    PubSubManager::RegisterListener<Game::Events::LoadLocationProgressEvent>(this, &UIGameManager::LoadAchievements);
    PubSubManager::RegisterListener<Game::Events::UseBoostEvent>(this, &UIGameManager::UseBoost);
    PubSubManager::RegisterListener<Game::Events::UpdateLifeInUIEvent>(this, &UIGameManager::UpdateLifeInUI);
    // A revive granted after the clock has run out ends the level at once.
    OnComplete.Add(this, &UIGameManager::ClockRanOut);
}

void UIGameManager::OnStart() {
    StartRoutine(RefreshRanking());
    StartRoutine(RunClock());
}

void UIGameManager::OnFrame() {
    // This covers the pause as well as the end of the level, since any state other than Game
    // passes the test.
    if (GameStateManager::CurrentState() != GameState::Game)
        UpdateBonusButtons();
}

// The state and event managers are shared beyond this screen, so each subscription made with them
// in OnCreate is taken back here; otherwise they would go on calling a destroyed object.
void UIGameManager::OnDestroy() {
    GameStateManager::OnGameStateChange.Remove(this, &UIGameManager::OnGameStateChange);
    PubSubManager::UnregisterListener<Game::Events::LoadLocationProgressEvent>(this, &UIGameManager::LoadAchievements);
    PubSubManager::UnregisterListener<Game::Events::UseBoostEvent>(this, &UIGameManager::UseBoost);
    PubSubManager::UnregisterListener<Game::Events::UpdateLifeInUIEvent>(this, &UIGameManager::UpdateLifeInUI);
}

// Loops without an end of its own and does a full pass before its first wait, so the display is
// filled before the first interval has gone by.
Routine UIGameManager::RefreshRanking() {
    const Hud& hud = settings.hud;
    while (true) {
        const int playerLevel = playerSnakeData ? playerSnakeData->Level : 0;
        // Level 37 fills the bar to 0.37. A level of 250 is clamped to a full bar, while the label
        // beside it still reads 250.
        hud.recordBar->fillAmount = std::clamp(static_cast<float>(playerLevel) / FullRecordLevel, 0.0f, 1.0f);
        hud.recordPercent->SetText(fmt::format("{0}", playerLevel));

        // Stable, so that snakes of one level keep the order of the pass before.
        std::ranges::stable_sort(snakesData, [](const auto& a, const auto& b) { return a->Level > b->Level; });
        // The flag is rewritten for the whole list, so a snake that has been overtaken loses it in
        // the same pass and at most one snake leads.
        for (std::size_t index = 0; index < snakesData.size(); ++index)
            snakesData[index]->Leader = index == 0;

        for (std::size_t row = 0; row < hud.panels.size(); ++row) {
            if (!hud.panels[row])
                continue;
            // Rows beyond the number of snakes are blanked, so they don't keep the name and level
            // of a snake that is no longer listed.
            if (row < snakesData.size())
                hud.panels[row]->SetData(snakesData[row]->SnakeName, snakesData[row]->Level);
            else
                hud.panels[row]->SetData("", 0);
        }
        co_await Seconds(RankingInterval);
    }
}

// For 75 seconds the label reads 01:15 and the bar stands at 75/90, about 0.83; at 90 it reads
// 01:30 and the bar is full.
void UIGameManager::WriteClock(int seconds) {
    settings.hud.timerText->SetText(
        fmt::format("{0:02}:{1:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute));
    settings.hud.timeBar->fillAmount = static_cast<float>(seconds) / static_cast<float>(LevelSeconds);
}

Routine UIGameManager::RunClock() {
    int seconds = LevelSeconds;
    WriteClock(seconds);
    // The display is written once before the loop and again after each second, so it runs from
    // 01:30 down to 00:00 and already shows zero when OnComplete is raised.
    while (seconds > 0) {
        co_await Seconds(1);
        --seconds;
        WriteClock(seconds);
    }
    if (!OnComplete.IsEmpty())
        OnComplete();
}

void UIGameManager::LoadAchievements(const Game::Events::LoadLocationProgressEvent& data) {
    // Keeps the latest progress and replaces what an earlier event left; until the first event the
    // optional is empty.
    locationProgress = data.LocationProgress;
}

// The two indicators are switched as a pair, so one of them is visible at a time, starting from
// the inactive one that OnCreate shows.
void UIGameManager::UseBoost(const Game::Events::UseBoostEvent& data) {
    if (data.UseBoost) {
        settings.hud.boostActive->Show();
        settings.hud.boostNotActive->Hide();
    } else {
        settings.hud.boostActive->Hide();
        settings.hud.boostNotActive->Show();
    }
}

void UIGameManager::UpdateLifeInUI(const Game::Events::UpdateLifeInUIEvent& data) {
    settings.hud.lifeCount->SetText(data.LifeCount);
}

// Other states, such as those set by pausing and resuming, pass through without effect.
void UIGameManager::OnGameStateChange(GameState state) {
    if (state == GameState::LevelFailed)
        ShowLevelFailed();
    else if (state == GameState::LevelComplete)
        ShowLevelComplete();
}

void UIGameManager::OnHomeButtonClick() {
    // A press made while a second finger is down is ignored, so the pause doesn't open in the
    // middle of a multi-touch.
    if (Input::TouchCount() > 1)
        return;
    GameStateManager::SetCurrentState(GameState::GamePause);
    ClickFeedback();
    // The pulse and the popup's entrance run in real time because the scale goes to 0 here; in
    // game time they would freeze.
    Pulse(*settings.hud.homeButton, HomePulse, InRealTime);
    Time::SetScale(0);
    settings.hud.homePopup->Show();
    PopupEntrance(*settings.hud.homePanel, InRealTime);
}

// Reverses the pause: with the scale back at 1, the clock goes on from the second it had reached.
void UIGameManager::OnNoButtonClick() {
    ClickFeedback();
    GameStateManager::SetCurrentState(GameState::Game);
    Time::SetScale(1);
    settings.hud.homePopup->Hide();
}

} // namespace Zorvek::Scripts::UI
