/*
 * Runs the two panels as one routine that waits on flags. OnStart starts it unless the save
 * already holds the completed mark. Each confirm handler only sets its flag; the routine then
 * wakes, reports the step, puts the game state back and lets time run. The save is written after
 * the second panel, as the last step.
 */
#include "game/Scripts/Game/TutorialManager.h"

#include "engine/core/Time.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/Events/GameplayEvents.h"
#include "framework/Scripts/Systems/GameStateSystem/GameStateManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "game/Scripts/UI/ScreenFeedback.h"

namespace Zorvek::Scripts::Game {

namespace {

using Brantel::Scripts::Systems::AnalyticsSystem::AnalyticsManager;
using Brantel::Scripts::Systems::AnalyticsSystem::Events::TutorialStepEvent;

} // namespace

TutorialManager::TutorialManager(const Settings& settings)
    : controlTutorial(settings.controlTutorial), speedBoostTutorial(settings.speedBoostTutorial) {}

void TutorialManager::OnCreate() {
    controlTutorial->Hide();
    speedBoostTutorial->Hide();
}

void TutorialManager::OnStart() {
    if (SaveManager::Load(SaveKeys::TutorialCompleted, false))
        return;
    StartRoutine(RunTutorial());
}

Routine TutorialManager::RunTutorial() {
    controlTutorial->Show();
    // The in-level screen, made in the same frame, sets the game going; the pause has to come after it.
    co_await NextFrame();
    Freeze();
    auto steeringConfirmed = [this] { return controlTutorialComplete; };
    // Waits on a flag and not on seconds, as the time scale is 0 here. The flags are never set
    // back to false.
    co_await Until(steeringConfirmed);
    SendStep("01_movement");
    GameStateManager::SetCurrentState(GameState::Game);
    controlTutorial->Hide();
    Time::SetScale(1);

    // Counts game time, so the scale has to be back at 1 before this wait starts.
    co_await Seconds(FreePlaySeconds);

    speedBoostTutorial->Show();
    Freeze();
    auto sprintConfirmed = [this] { return speedBoostTutorialComplete; };
    co_await Until(sprintConfirmed);
    SendStep("02_speed_boost");
    GameStateManager::SetCurrentState(GameState::Game);
    speedBoostTutorial->Hide();
    Time::SetScale(1);

    SaveManager::Save(SaveKeys::TutorialCompleted, true);
}

void TutorialManager::Freeze() {
    // Time and game state are stopped together, so the routine has to restore both after each
    // panel.
    Time::SetScale(0);
    GameStateManager::SetCurrentState(GameState::GamePause);
}

void TutorialManager::SendStep(std::string stepName) {
    TutorialStepEvent step;
    step.StepName = std::move(stepName);
    AnalyticsManager::SendEvent(step);
}

void TutorialManager::OnOkayTutorial1ButtonClick() {
    UI::ClickFeedback();
    controlTutorialComplete = true;
}

void TutorialManager::OnOkayTutorial2ButtonClick() {
    UI::ClickFeedback();
    speedBoostTutorialComplete = true;
}

} // namespace Zorvek::Scripts::Game
