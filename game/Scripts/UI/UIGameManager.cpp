#include "game/Scripts/UI/UIGameManager.h"

#include "engine/core/Time.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/UI/ScreenFeedback.h"

#include <fmt/format.h>

namespace Zorvek::Scripts::UI {

UIGameManager::UIGameManager(const Settings& settings) : settings(settings) {}

void UIGameManager::OnCreate() {
    LevelScreen::OnCreate();
    GameStateManager::SetCurrentState(GameState::Game);
    startGameTime = WallClock::Now();
    Time::SetScale(1);
    settings.hud.hudScreen->Show();
    settings.endScreens.levelCompleteScreen->Hide();
    settings.endScreens.levelFailedScreen->Hide();
    settings.hud.homePopup->Hide();
    GameStateManager::OnGameStateChange.Add(this, &UIGameManager::OnGameStateChange);
    PubSubManager::RegisterListener<Game::Events::LoadLocationProgressEvent>(this, &UIGameManager::LoadAchievements);
    OnComplete.Add(this, &UIGameManager::ClockRanOut);
}

void UIGameManager::OnStart() {
    StartRoutine(RunClock());
}

void UIGameManager::OnFrame() {
    if (GameStateManager::CurrentState() != GameState::Game)
        UpdateBonusButtons();
}

void UIGameManager::OnDestroy() {
    GameStateManager::OnGameStateChange.Remove(this, &UIGameManager::OnGameStateChange);
    PubSubManager::UnregisterListener<Game::Events::LoadLocationProgressEvent>(this, &UIGameManager::LoadAchievements);
}

Routine UIGameManager::RunClock() {
    int seconds = LevelSeconds;
    WriteClock(seconds);
    while (seconds > 0) {
        co_await Seconds(1);
        WriteClock(--seconds);
    }
    if (!OnComplete.IsEmpty())
        OnComplete();
}

void UIGameManager::WriteClock(int seconds) {
    settings.hud.timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    settings.hud.timeBar->fillAmount = static_cast<float>(seconds) / LevelSeconds;
}

void UIGameManager::LoadAchievements(const Game::Events::LoadLocationProgressEvent& data) {
    locationProgress = data.LocationProgress;
}

void UIGameManager::OnGameStateChange(GameState state) {
    if (state == GameState::LevelFailed)
        ShowLevelFailed();
    else if (state == GameState::LevelComplete)
        ShowLevelComplete();
}

void UIGameManager::OnHomeButtonClick() {
    ClickFeedback();
    GameStateManager::SetCurrentState(GameState::GamePause);
    Time::SetScale(0);
    settings.hud.homePopup->Show();
    PopupEntrance(*settings.hud.homePanel, true);
}

void UIGameManager::OnNoButtonClick() {
    ClickFeedback();
    GameStateManager::SetCurrentState(GameState::Game);
    Time::SetScale(1);
    settings.hud.homePopup->Hide();
}

} // namespace Zorvek::Scripts::UI
