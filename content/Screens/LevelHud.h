// The in-level screen's own widgets on its canvas: the heads-up display over a running level (home button, clock,
// best result, level bar, ranking, sprint indicator, boost and lives), the pause popup, and the two panels of the
// first-play tutorial.
#pragma once

#include "engine/canvas/Controls.h"
#include "game/Scripts/Game/TutorialManager.h"
#include "game/Scripts/UI/UIGameManager.h"

namespace Zorvek::Content {

struct LevelHud {
    Scripts::UI::UIGameManager::Hud hud;
    Scripts::Game::TutorialManager::Settings tutorial;
    // The tutorial's own object, which stays shown while its panels come and go.
    Ref<SceneObject> tutorialRoot;
    // The buttons that BindLevelHud binds.
    Ref<Engine::Button> home, yes, no, steeringOk, sprintOk;
};

// Lays the heads-up display, the pause popup and the tutorial panels out under `canvas`; the popup and the panels
// start hidden.
LevelHud BuildLevelHud(SceneObject& canvas);
// Binds the home button and the pause popup to the screen, the panels' OK buttons to the tutorial.
void BindLevelHud(const LevelHud& parts, Scripts::UI::UIGameManager& screen, Scripts::Game::TutorialManager& tutorial);

} // namespace Zorvek::Content
