/*
 * Plays the first level as a new player and checks when the two tutorial panels come, that each
 * stops the game until its OK is tapped, and what is reported and saved. The tests drive the app
 * by steps and taps inside a launch script, then read the global time scale, the game state and
 * the recorded analytics. Reports pile up over the level loads of one launch, so the expected step
 * lists grow as a test goes on.
 */
#include "engine/canvas/Graphics.h"
#include "engine/core/Time.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

namespace Zorvek::Tests {
namespace {

// The step names of the tutorial reports so far, in order.
std::vector<std::string> TutorialSteps(const App& app) {
    std::vector<std::string> steps;
    for (const auto& report : app.analytics.ReportsNamed("tutorial")) {
        for (const auto& [key, value] : report.parameters) {
            if (key == "step_name")
                steps.push_back(std::get<std::string>(value));
        }
    }
    return steps;
}

// The scene's fade-in, in real time, lies over the screen for its first second.
constexpr float FadeSeconds = 1.1f;

bool IsFrozen() {
    // Both must hold: a stopped clock in another state, or a pause with time still running, does
    // not count.
    return Time::Scale() == 0 && GameStateManager::CurrentState() == GameState::GamePause;
}

TEST(FirstPlayTutorial, TwoPanelsFreezeTheFirstLevelUntilConfirmedAndThenTheRivalsCome) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        LoadLevel(app, 0, false);
        app.Step(1);
        EXPECT_TRUE(app.IsVisible("Steering Tutorial"));
        EXPECT_TRUE(IsFrozen());
        app.Run(FadeSeconds);
        EXPECT_TRUE(app.CanTap("Steering Tutorial/OK"));
        app.Run(3);
        EXPECT_EQ(app.Find("HUD/Clock")->Require<Label>().Text(), "01:30") << "the clock waits for the player";
        EXPECT_TRUE(TutorialSteps(app).empty());

        app.Tap("Steering Tutorial/OK");
        EXPECT_EQ(TutorialSteps(app), std::vector<std::string>{"01_movement"});
        EXPECT_FALSE(app.IsVisible("Steering Tutorial"));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);

        // Five seconds of free play, alone on the island.
        app.Run(4.9f);
        // At 4.9 s the panel must still be away and at 5.1 s it must be up, which pins the five
        // seconds to a tenth either way.
        EXPECT_FALSE(app.IsVisible("Sprint Tutorial"));
        app.Run(0.2f);
        EXPECT_TRUE(app.CanTap("Sprint Tutorial/OK"));
        EXPECT_TRUE(IsFrozen());
        EXPECT_EQ(LevelSetUp().SnakesTransforms().size(), 1u);
        // The first OK does not complete the tutorial; the flag turns true with the second.
        EXPECT_FALSE(SaveManager::Load(SaveKeys::TutorialCompleted, false));

        app.Tap("Sprint Tutorial/OK");
        EXPECT_EQ(TutorialSteps(app), (std::vector<std::string>{"01_movement", "02_speed_boost"}));
        EXPECT_FALSE(app.IsVisible("Sprint Tutorial"));
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
        EXPECT_TRUE(SaveManager::Load(SaveKeys::TutorialCompleted, false));
        // Level set-up looks once a second of game time.
        app.Run(1.05f);
        EXPECT_EQ(LevelSetUp().SnakesTransforms().size(), 1u + GameDataManager::Locations[0].EnemiesCount());

        // Once done, a level shows no panel and never pauses.
        LoadLevel(app, 0);
        // Seven seconds go past the fifth, when the second panel came on the first play.
        app.Run(7);
        EXPECT_FALSE(app.IsVisible("Steering Tutorial"));
        EXPECT_FALSE(app.IsVisible("Sprint Tutorial"));
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
        EXPECT_EQ(TutorialSteps(app).size(), 2u);
    });
}

TEST(FirstPlayTutorial, ALevelLeftBeforeTheEndShowsTheTutorialAgainFromTheStart) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        LoadLevel(app, 0, false);
        app.Run(FadeSeconds);
        app.Tap("Steering Tutorial/OK");
        app.Run(2);
        // Two seconds after the first OK the sprint panel is not due yet, so the tutorial is left
        // half done.
        LoadLevel(app, 0, false);
        app.Run(FadeSeconds);
        EXPECT_TRUE(app.CanTap("Steering Tutorial/OK"));
        app.Tap("Steering Tutorial/OK");
        EXPECT_EQ(TutorialSteps(app), (std::vector<std::string>{"01_movement", "01_movement"}));
    });
}

} // namespace
} // namespace Zorvek::Tests
