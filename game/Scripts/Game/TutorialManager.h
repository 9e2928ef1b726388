// The first-play tutorial: during the first level ever played, a panel on how to steer, then, after a few seconds of
// free play, one on how to sprint. Each panel stops the game until the player confirms it. Once both are confirmed
// the game remembers it under "TutorialCompleted", which is what lets level set-up bring in the rivals and the
// special boosts; a level left before that shows the tutorial again from the start.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

class TutorialManager final : public Behaviour {
public:
    // What the scene wires: the two panels, each with its confirm button bound here. The manager's own object must
    // stay shown while the panels come and go, since its routine runs on it.
    struct Settings {
        Required<SceneObject> controlTutorial;
        Required<SceneObject> speedBoostTutorial;
    };

    // Seconds of game time the player steers freely between the two panels.
    static constexpr float FreePlaySeconds = 5;

    explicit TutorialManager(const Settings& settings);

    void OnOkayTutorial1ButtonClick();
    void OnOkayTutorial2ButtonClick();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine RunTutorial();
    // Stops the game while a panel is up.
    static void Freeze();
    static void SendStep(std::string stepName);

    Required<SceneObject> controlTutorial;
    Required<SceneObject> speedBoostTutorial;
    bool controlTutorialComplete = false;
    bool speedBoostTutorialComplete = false;
};

} // namespace Zorvek::Scripts::Game
