/*
 * Runs the in-level screen inside a simulated phone and checks what the player would see against
 * the state behind it. Each test launches the app with a script that loads a level, steps game
 * time and presses buttons, then reads labels and images back by path. Between them the tests
 * cover the countdown and its pause, the Home button under two fingers, the ranking rows and the
 * boost icon with its lives. Boost, bonus level and player name are set before the level loads.
 */
#include "game/Scripts/UI/UIGameManager.h"
#include "engine/canvas/Controls.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Events/UpdateLifeInUIEvent.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

namespace Zorvek::Tests {
namespace {

using Brantel::Scripts::Systems::PubSubSystem::PubSubManager;

// Looked up anew on every call, so a caller need not keep a reference across a scene load. The
// result of Find is used unchecked, so the level scene must be loaded first.
UIGameManager& Screen() {
    return Scenes::Root().Find("In-Level Screen")->Require<UIGameManager>();
}

// An object that isn't found gives a marker text instead of a null dereference, so a failed
// comparison says that the label was missing.
std::string TextOf(const App& app, std::string_view path) {
    SceneObject* object = app.Find(path);
    return object ? object->Require<Label>().Text() : "(not shown)";
}

TEST(InLevelScreen, TheClockRunsNinetySecondsOfGameTimeAndStandsStillWhilePaused) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        GameDataManager::CurrentLocationIndex = 0;
        SaveManager::Save(SaveKeys::TutorialCompleted, true);
        app.LoadScene(GameSceneIndex);
        // Taken before the first step, so that the whole countdown lies between this and endedAt.
        const float start = Time::Now();
        EXPECT_EQ(TextOf(app, "HUD/Clock"), "01:30");
        app.Step(1);
        HoldPlayer();

        // Static, so that the captureless lambda given to RunUntil below can read the count.
        static std::string clockAtEnd;
        static float endedAt = -1;
        static int completions = 0;
        // Read where it is, shown or not: the level's end may have hidden the display by the time this hears of it.
        const Label& clock = Screen().Object().Find("Clock")->Require<Label>();
        Screen().OnComplete.Add([&clock] {
            clockAtEnd = clock.Text();
            endedAt = Time::Now();
            ++completions;
        });

        // About 79.8 seconds are left after this, and the display is expected to read 01:20, not
        // the cut-off 01:19.
        app.Run(10.2f);
        EXPECT_EQ(TextOf(app, "HUD/Clock"), "01:20");
        app.Tap("HUD/Home");
        EXPECT_TRUE(app.IsVisible("Pause/No"));
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::GamePause);
        EXPECT_EQ(Time::Scale(), 0);
        // Had the clock gone on through these five seconds, it would show about 01:15.
        app.Run(5);
        EXPECT_EQ(TextOf(app, "HUD/Clock"), "01:20") << "a pause stops the clock";
        app.Tap("Pause/No");
        EXPECT_FALSE(app.IsVisible("Pause"));
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
        EXPECT_EQ(Time::Scale(), 1);

        ASSERT_TRUE(app.RunUntil([] { return completions > 0; }, 120));
        EXPECT_EQ(clockAtEnd, "00:00");
        // The tolerance is one and a half frames at 60 a second, or 0.025 seconds, so the five
        // paused seconds would break it if they counted.
        EXPECT_NEAR(endedAt - start, UIGameManager::LevelSeconds, 1.5f / 60) << "game time only";
        EXPECT_EQ(Screen().Object().Find("Clock Bar")->Find("Fill")->Require<Image>().fillAmount, 0);
        // The clock runs once: the level has ended through the player's snake.
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
        // Time for a second completion to arrive, were the clock to fire again after reaching
        // zero.
        app.Run(3);
        EXPECT_EQ(completions, 1);
    });
}

TEST(InLevelScreen, TheHomeButtonIsIgnoredWhileTwoFingersTouch) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        LoadLevel(app, 0);
        // Past the scene's fade-in, which lies over the screen for its first second.
        app.Run(1.1f);
        const Vector2 home = app.ScreenPositionOf("HUD/Home");
        // One finger steers on the island while a second presses home.
        app.Press({270, 300}, 0);
        app.Step();
        app.Press(home, 1);
        app.Step();
        // Without this check a press that missed the button would also leave the pause panel
        // hidden, and the test would pass for the wrong reason.
        EXPECT_TRUE(app.Find("HUD/Home")->Require<Engine::Button>().IsPressed()) << "the press reached the button";
        // Finger 1 lifts while finger 0 is still down, so the release over the button happens with
        // two touches.
        app.Release(1);
        app.Step();
        EXPECT_FALSE(app.IsVisible("Pause"));
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
        EXPECT_EQ(Time::Scale(), 1);
        app.Release(0);
        app.Step();

        // The same button pauses once it is tapped alone, which shows that the second finger was
        // what held it back.
        app.Tap("HUD/Home");
        EXPECT_TRUE(app.IsVisible("Pause"));
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::GamePause);
    });
}

TEST(InLevelScreen, TheRankingKeepsEqualLevelsInTheirOrderAndShowsNamesAsTyped) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        GameDataManager::SetPlayerName("<color=#FF0000>Bob</color>");
        LoadLevel(app, 0);
        HoldSnakes();
        const auto& records = LevelSetUp().SnakesData();
        // Copied as a number, so it still serves after the level is loaded again at the end of the
        // test.
        const std::size_t rivals = GameDataManager::Locations[0].EnemiesCount();
        ASSERT_EQ(records.size(), 1 + rivals);
        const auto rowName = [&app](std::size_t row) { return TextOf(app, fmt::format("Row {}/Name", row)); };
        const auto rowLevel = [&app](std::size_t row) { return TextOf(app, fmt::format("Row {}/Level", row)); };

        // At the start every snake has level 1: the player first, then the rivals as they came.
        app.Run(0.6f);
        for (std::size_t row = 0; row < records.size(); ++row) {
            EXPECT_EQ(rowName(row), records[row]->SnakeName) << row;
            EXPECT_EQ(rowLevel(row), "1") << row;
        }
        EXPECT_EQ(rowName(0), "<color=#FF0000>Bob</color>");
        const Label& name = app.Find("Row 0/Name")->Require<Label>();
        for (const PlacedGlyph& glyph : name.Layout().Glyphs())
            EXPECT_FALSE(glyph.color.has_value()) << "a name is never read as markup";
        // Rows count from 0 for the player, so the last one is Row rivals and this is the first
        // that must not show.
        EXPECT_FALSE(app.IsVisible(fmt::format("Row {}", rivals + 1))) << "one row a snake";

        // The second rival overtakes; then the player draws level with it and stays behind it.
        Scripts::UI::SnakeData& player = *records[0];
        // The records keep their places while the rows are reordered: index 0 stays the player and
        // index 2 the second rival.
        Scripts::UI::SnakeData& second = *records[2];
        second.Level = 4;
        app.Run(0.5f);
        EXPECT_EQ(rowName(0), second.SnakeName);
        EXPECT_EQ(rowLevel(0), "4");
        EXPECT_EQ(rowName(1), player.SnakeName);
        EXPECT_EQ(rowName(2), records[1]->SnakeName);
        EXPECT_TRUE(second.Leader);
        EXPECT_FALSE(player.Leader);
        // Both now have level 4. The tie keeps the order of the ranking before it, not that of the
        // records, where the player would come first.
        player.Level = 4;
        app.Run(0.5f);
        EXPECT_EQ(rowName(0), second.SnakeName);
        EXPECT_EQ(rowName(1), player.SnakeName);
        EXPECT_EQ(TextOf(app, "HUD/Record Level"), "4");
        EXPECT_FLOAT_EQ(app.Find("Record Bar/Fill")->Require<Image>().fillAmount, 0.04f);

        // On a first level the rivals wait for the tutorial: their rows are there, empty.
        LoadLevel(app, 0, false);
        app.Run(0.6f);
        for (std::size_t row = 1; row <= rivals; ++row) {
            EXPECT_EQ(rowName(row), "") << row;
            EXPECT_EQ(rowLevel(row), "0") << row;
        }
    });
}

TEST(InLevelScreen, TheBoostOfTheLevelShowsWithItsLives) {
    struct Case {
        BoostType boost;
        bool bonusLevel;
        bool iconShown;
        bool livesShown;
    };
    // The last case repeats the first on a bonus level, where the same boost must show neither
    // icon nor lives.
    for (const Case& each :
         {Case{BoostType::Immortal, false, true, true}, Case{BoostType::FruitMagnet, false, true, false},
          Case{BoostType::None, false, false, false}, Case{BoostType::Immortal, true, false, false}}) {
        Phone phone;
        TurnAdsOff(phone);
        phone.Launch([&each](App& app) {
            // Cleared first, so that it stays null when no setting has the wanted type.
            GameDataManager::CurrentBoost = nullptr;
            for (Snake::BoostSettings& boost : GameDataManager::BoostSettings) {
                if (boost.BoostType() == each.boost)
                    GameDataManager::CurrentBoost = &boost;
            }
            if (each.bonusLevel)
                GameDataManager::BonusLevelSettings.Activate();
            LoadLevel(app, 0);
            const std::string name(NamesOf(BoostType{})[static_cast<int>(each.boost)]);
            EXPECT_EQ(app.IsVisible("HUD/Boost"), each.iconShown) << name;
            EXPECT_EQ(app.IsVisible("Boost/Lives"), each.livesShown) << name;
            // Leaves only this launch's script; the loop goes on to the next case.
            if (!each.livesShown)
                return;
            EXPECT_EQ(app.Find("HUD/Boost")->Require<Image>().sprite.path, "UI/Boosts/Immortal Game");
            EXPECT_EQ(TextOf(app, "Boost/Lives"), "3");
            // No step follows before the label is read, so the screen must take the new count
            // during Publish itself.
            PubSubManager::Publish(Events::UpdateLifeInUIEvent{.LifeCount = "2"});
            EXPECT_EQ(TextOf(app, "Boost/Lives"), "2");
        });
    }
}

} // namespace
} // namespace Zorvek::Tests
