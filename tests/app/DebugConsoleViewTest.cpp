/*
 * Drives the debug console as a player would: the view's tests launch the app on a simulated
 * phone, press F1, tap and type by scene path, and then read the game's own state. Ads are turned
 * off before the first launch of each. The paths are made of object names, which follow the
 * options' categories and labels, so renaming an option breaks its path here. The last test needs
 * no app and calls the panel's static functions directly.
 */
#include "app/DebugConsoleView.h"

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/storage/Table.h"
#include "framework/Scripts/Systems/CreativeSystem/LevelSetEvent.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/Game/DebugConsoleOptions.h"
#include "game/Scripts/Game/Events/UnlockLocationsEvent.h"
#include "tests/support/Phone.h"

namespace Zorvek::Tests {
namespace {

using namespace Scripts::Game;
using Brantel::Scripts::Systems::CreativeSystem::LevelSetEvent;
using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;
using Brantel::Scripts::Systems::PubSubSystem::PubSubManager;
using Engine::Services::LocalDebugPanel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int MenuScene = 0;
constexpr int GameScene = 1;

// Inactive children are left out. A path that is not found gives an empty list and not a failure
// of its own, so it shows up as a mismatch in the caller's expectation.
std::vector<std::string> ShownChildren(const App& app, std::string_view path) {
    std::vector<std::string> names;
    if (const SceneObject* object = app.Find(path)) {
        for (const auto& child : object->Children()) {
            if (child->IsActive())
                names.push_back(child->Name());
        }
    }
    return names;
}

// A button of the scene showing, to tell whether taps reach the game.
int& GameButtonClicks() {
    // Static, so the button's handler and the test share one count. It outlives the scene, and
    // whoever reads it has to set it back to 0.
    static int clicks = 0;
    return clicks;
}

// The canvas goes under the root of the scene now showing, so this is called again after a scene
// is loaded.
void AddGameButton() {
    SceneObject& canvas = Scenes::Root().AddChild("Game Canvas");
    canvas.Add<Canvas>();
    SceneObject& button = AddWidget(canvas, "Game Button", {.size = {400, 200}});
    button.Add<Image>().blocksTouches = true;
    button.Add<Engine::Button>().onClick.Add([] { ++GameButtonClicks(); });
}

// The most touches the world beneath the canvas saw at once during a drag: what steers the snake in a level.
int TouchesTheWorldSaw(App& app, Vector2 from) {
    int most = 0;
    app.Press(from);
    // Each round samples before it moves, so the counts are taken at offsets from (0, 0) to (300,
    // -200); the last move, to (360, -240), is made but not sampled.
    for (int step = 1; step <= 6; ++step) {
        app.Step(1);
        most = std::max(most, Engine::Input::TouchCount());
        app.MoveTo(from + Vector2(60.0f * static_cast<float>(step), -40.0f * static_cast<float>(step)));
    }
    app.Release();
    // Gives the release its frames, so the next gesture does not begin with this touch still down.
    app.Step(2);
    return most;
}

// The field has to exist: what Find returns is used without a check for null.
std::string FieldText(const App& app, std::string_view category, std::string_view label) {
    return app.Find(fmt::format("Debug Console/{}/{}/Field", category, label))->Require<TextField>().Text();
}

void TypeInto(App& app, std::string_view category, std::string_view label, const std::string& text) {
    // Type names no field, so the tap comes first to choose the one that takes the text.
    app.Tap(fmt::format("Debug Console/{}/{}/Field", category, label));
    app.Type(text);
}

// Each scene goes through the same round: closed, open and covering the game, then closed by F1
// with the game in reach again. The part after the loop opens the console in one scene, loads
// another and closes it with its button instead of the key.
TEST(DebugConsoleView, OpensWithF1InEitherSceneStaysThroughASwitchAndClosesAgain) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        for (const int scene : {MenuScene, GameScene}) {
            SCOPED_TRACE(scene);
            app.LoadScene(scene);
            AddGameButton();
            EXPECT_FALSE(app.IsVisible("Debug Console"));
            app.PressKey(Key::F1);
            // ASSERT leaves the launch function at once, as the checks after it mean nothing
            // without an open console.
            ASSERT_TRUE(app.CanTap("Debug Console/Close"));
            EXPECT_FALSE(app.CanTap("Game Button")) << "the console lies over the game";
            app.Tap("Game Button");
            EXPECT_EQ(GameButtonClicks(), 0);
            // Taken while the panel is up, because the same point is dragged again once the panel
            // is gone.
            const Vector2 onPanel = app.ScreenPositionOf("Debug Console/Console");
            EXPECT_EQ(TouchesTheWorldSaw(app, onPanel), 0) << "a drag on the console steers nothing";

            app.PressKey(Key::F1);
            EXPECT_FALSE(app.IsVisible("Debug Console"));
            app.Tap("Game Button");
            EXPECT_EQ(GameButtonClicks(), 1) << "taps reach the game again";
            EXPECT_EQ(TouchesTheWorldSaw(app, onPanel), 1) << "and so do drags";
            // Without this the second scene would start from 1, and its check for 0 clicks behind
            // the console would fail.
            GameButtonClicks() = 0;
        }

        app.PressKey(Key::F1);
        app.LoadScene(MenuScene);
        EXPECT_TRUE(app.CanTap("Debug Console/Close")) << "it outlives the scene";
        app.Tap("Debug Console/Close");
        EXPECT_FALSE(app.IsVisible("Debug Console"));
        AddGameButton();
        EXPECT_TRUE(app.CanTap("Game Button"));
    });
}

TEST(DebugConsoleView, ListsEachOptionUnderItsCategoryInSortOrder) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.PressKey(Key::F1);
        // The order is that of the sort values, not of the alphabet: General stands before Money,
        // but Fruits after Level.
        EXPECT_THAT(ShownChildren(app, "Debug Console/Options"),
                    ElementsAre("MAX SDK", "General", "Money", "Level", "Fruits", "Unlock Level"));
        // Fields and buttons of a category share one list and are named by their labels, so a
        // single expectation covers both kinds and their order.
        const auto controls = [&app](std::string_view category) {
            return ShownChildren(app, fmt::format("Debug Console/{}/Controls", category));
        };
        EXPECT_THAT(controls("MAX SDK"), ElementsAre("Enable Debugger"));
        EXPECT_THAT(controls("General"), ElementsAre("Reset Game (Requires Restart)"));
        EXPECT_THAT(controls("Money"), ElementsAre("MoneyAmount", "Add"));
        EXPECT_THAT(controls("Level"), ElementsAre("Level", "Set"));
        EXPECT_THAT(controls("Fruits"), ElementsAre("FruitsAmount", "Add"));
        EXPECT_THAT(controls("Unlock Level"), ElementsAre("Unlock"));
        for (const char* path : {"Debug Console/Money/MoneyAmount/Caption", "Debug Console/MAX SDK/Heading"})
            EXPECT_TRUE(app.IsVisible(path)) << path;
        EXPECT_EQ(app.Find("Debug Console/Money/Heading")->Require<Label>().Text(), "Money");
    });
}

TEST(DebugConsoleView, TypedNumbersReachTheOptionsAndEachButtonDoesItsWork) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        // Static, so the listeners reach them without a capture and they outlive this function;
        // the listeners are not removed here.
        static std::vector<int> levels;
        static int unlocks = 0;
        PubSubManager::RegisterListener<LevelSetEvent>(
            [](const LevelSetEvent& event) { levels.push_back(event.Level); });
        PubSubManager::RegisterListener<UnlockLocationsEvent>([] { ++unlocks; });
        app.PressKey(Key::F1);

        // Read before anything is added, since the check below is on the difference and not on a
        // fixed balance.
        const float coins = GameCurrencyManager::CurrencyAmount();
        EXPECT_EQ(FieldText(app, "Money", "MoneyAmount"), "0");
        TypeInto(app, "Money", "MoneyAmount", "250");
        EXPECT_EQ(FieldText(app, "Money", "MoneyAmount"), "250") << "what is typed replaces what was shown";
        app.Tap("Debug Console/Money/Add");
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), coins + 250);
        EXPECT_EQ(DebugConsoleOptions::Current().MoneyAmount, 250);

        const int fruits = LeaderBoardManager::PlayerTotalFruitsCount;
        // The x is dropped and the digits around it join, so 40 is added and not 4.
        TypeInto(app, "Fruits", "FruitsAmount", "4x0");
        EXPECT_EQ(FieldText(app, "Fruits", "FruitsAmount"), "40") << "a number field keeps only a number";
        app.Tap("Debug Console/Fruits/Add");
        EXPECT_EQ(LeaderBoardManager::PlayerTotalFruitsCount, fruits + 40);

        TypeInto(app, "Level", "Level", "12");
        app.Tap("Debug Console/Level/Set");
        // Typed but not followed by Set, so levels holds just the 12. The option takes -3 as 0,
        // and the field shows that after the tap on another control.
        TypeInto(app, "Level", "Level", "-3");
        app.Tap("Debug Console/Unlock Level/Unlock");
        EXPECT_THAT(levels, ElementsAre(12));
        EXPECT_EQ(unlocks, 1);
        EXPECT_EQ(FieldText(app, "Level", "Level"), "0") << "the field shows what the option took";

        // Only the first nine digits stay, as NumberCharacterLimit says; 999999999 still fits a
        // 32-bit int, which ends at 2147483647.
        TypeInto(app, "Money", "MoneyAmount", "99999999999999");
        EXPECT_EQ(FieldText(app, "Money", "MoneyAmount"), "999999999") << "no typed number wraps round";

        app.Tap("Debug Console/MAX SDK/Enable Debugger");
        EXPECT_EQ(app.ads.debuggersShown, 1);
    });
}

// Three launches share one phone and so its storage: the first leaves progress and resets it, the
// second looks at what is left, and the third plays from the start.
TEST(DebugConsoleView, TheResetButtonLeavesNoSavedKeyAndTheNextLaunchIsAFirstLaunch) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.Run(1);
        // The balance the third launch must not find again: it expects 0.
        GameCurrencyManager::SetCurrencyAmount(80);
        app.GoToBackground();
        app.ReturnToForeground();
        app.PressKey(Key::F1);
        app.Tap("Debug Console/General/Reset Game (Requires Restart)");
        EXPECT_TRUE(Application::IsQuitting());
    });
    // Uses LaunchEngine and not Launch, since a running game could write keys of its own before
    // the check.
    phone.LaunchEngine([](App&) { EXPECT_THAT(Storage::Progress().Keys(), IsEmpty()); });
    phone.Launch([](App& app) {
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 0);
        // The game starts in the menu; the first level started from it is the first ever.
        app.Run(1);
        EXPECT_EQ(GameDataManager::StartsCount, 0);
        app.Tap("Play Button");
        app.Step(2);
        EXPECT_EQ(GameDataManager::StartsCount, 1);
    });
}

TEST(LocalDebugPanel, GroupsCategoriesByTheirFirstOptionAndKeepsFieldsToNumbers) {
    const auto option = [](std::string category, std::string label, int sort) {
        return DebugOption{.category = std::move(category), .label = std::move(label), .sort = sort};
    };
    // Sorted, these are b1 (0), a1 (1), a0 (1), c (2), b2 (4). B leads because of b1 and takes b2
    // along despite its 4; a1 stays before a0 because its container comes first.
    const auto groups = LocalDebugPanel::Group({{option("B", "b2", 4), option("A", "a1", 1), option("B", "b1", 0)},
                                                {option("A", "a0", 1), option("C", "c", 2)}});
    std::vector<std::string> seen;
    for (const auto& group : groups) {
        for (const auto& each : group.options)
            seen.push_back(group.name + ":" + each.label);
    }
    EXPECT_THAT(seen, ElementsAre("B:b1", "B:b2", "A:a1", "A:a0", "C:c"));

    // Only the leading minus is kept; the second one, the point and the e are skipped, and 1, 2, 5
    // and 3 join.
    EXPECT_EQ(LocalDebugPanel::NumberText("-1-2.5e3"), "-1253");
    EXPECT_EQ(LocalDebugPanel::ReadNumber("-42"), -42);
    // Both are stages on the way to a number, and an empty result keeps them apart from a typed 0.
    for (const char* notYet : {"", "-"})
        EXPECT_FALSE(LocalDebugPanel::ReadNumber(notYet).has_value()) << notYet;
}

} // namespace
} // namespace Zorvek::Tests
