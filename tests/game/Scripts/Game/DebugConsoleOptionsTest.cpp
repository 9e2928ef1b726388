/*
 * Drives the debug console's options from code and checks what comes of it: currency notices,
 * published events, the fruit total, the ad debugger, the saved keys. A test takes the options
 * from DebugConsoleOptions, finds one by category and label, writes or presses it, and looks at
 * the result inside the launch callback. Where a value has to outlast a run, the same Phone is
 * launched again and the value is read there. The last test looks instead at when the options
 * reach the console.
 */
#include "game/Scripts/Game/DebugConsoleOptions.h"

#include "app/Startup.h"
#include "engine/Application.h"
#include "engine/storage/Table.h"
#include "framework/Scripts/Systems/CreativeSystem/LevelSetEvent.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/Game/Events/UnlockLocationsEvent.h"
#include "tests/support/Phone.h"

namespace Zorvek::Scripts::Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Tests::App;
using Tests::Phone;

// Both names are needed, since "Add" stands under Money and under Fruits. The result points into
// the caller's vector, so that vector must outlive it. A missing option throws, so a renamed label
// fails the test at the lookup.
DebugOption& Option(std::vector<DebugOption>& options, std::string_view category, std::string_view label) {
    for (DebugOption& option : options) {
        if (option.category == category && option.label == label)
            return option;
    }
    throw std::out_of_range("no such option");
}

TEST(DebugConsoleOptions, TheMoneyFieldAndButtonAddCoinsAndAnAddOfNothingIsStillAnnounced) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        // Static, so that the listener can use it without a capture and it still exists should a
        // notice come after this callback has returned.
        static std::vector<std::pair<float, float>> notices;
        GameCurrencyManager::OnGameCurrencyChange.Add(
            [](float amount, float delta) { notices.emplace_back(amount, delta); });
        auto options = DebugConsoleOptions::Current().Options();
        // Pressed before an amount is written, this adds 0 and gives the notice (0, 0). The second
        // press, after 250 is written, gives (250, 250): the new amount, then the change. Writing
        // the field alone must give no notice.
        Option(options, "Money", "Add").press();
        Option(options, "Money", "MoneyAmount").write(250);
        EXPECT_EQ(Option(options, "Money", "MoneyAmount").read(), 250);
        Option(options, "Money", "Add").press();
        EXPECT_THAT(notices, ElementsAre(Pair(0, 0), Pair(250, 250)));
    });
    // A second launch of the same phone must find the 250 coins again.
    phone.LaunchManagers([](App&) { EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 250); });
}

TEST(DebugConsoleOptions, TheLevelButtonSendsTheLevelToTheMenu) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        static std::vector<int> levels;
        PubSubManager::RegisterListener<LevelSetEvent>(
            [](const LevelSetEvent& event) { levels.push_back(event.Level); });
        auto options = DebugConsoleOptions::Current().Options();
        Option(options, "Level", "Level").write(12);
        Option(options, "Level", "Set").press();
        EXPECT_THAT(levels, ElementsAre(12));
    });
}

TEST(DebugConsoleOptions, TheFruitsButtonAddsToTheLeaderboardAndUnlockAsksTheMenuForTheNextIsland) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        static int unlocks = 0;
        PubSubManager::RegisterListener<UnlockLocationsEvent>([] { ++unlocks; });
        // The total is a static that need not start at zero, so only the difference is checked.
        const int before = LeaderBoardManager::PlayerTotalFruitsCount;
        auto options = DebugConsoleOptions::Current().Options();
        Option(options, "Fruits", "FruitsAmount").write(40);
        Option(options, "Fruits", "Add").press();
        EXPECT_EQ(LeaderBoardManager::PlayerTotalFruitsCount, before + 40);
        Option(options, "Unlock Level", "Unlock").press();
        EXPECT_EQ(unlocks, 1);
    });
}

TEST(DebugConsoleOptions, TheDebuggerButtonOpensTheAdServicesScreenForTesters) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        auto options = DebugConsoleOptions::Current().Options();
        Option(options, "MAX SDK", "Enable Debugger").press();
        EXPECT_EQ(app.ads.debuggersShown, 1);
    });
}

TEST(DebugConsoleOptions, AResetLeavesNoSavedKeyEvenThroughTheQuit) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        app.Step();
        GameCurrencyManager::SetCurrencyAmount(80);
        SaveManager::Save("TutorialCompleted", true);
        app.GoToBackground();
        app.ReturnToForeground();
        auto options = DebugConsoleOptions::Current().Options();
        Option(options, "General", "Reset Game (Requires Restart)").press();
        EXPECT_TRUE(Application::IsQuitting());
    });
    // The keys are read with the engine alone running, before managers start and could save
    // anything of their own. A key written during the quit, after the reset, would show here.
    phone.LaunchEngine([](App&) { EXPECT_THAT(Storage::Progress().Keys(), IsEmpty()); });
    phone.LaunchManagers([](App&) { EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 0); });
}

TEST(DebugConsoleOptions, ReachTheConsoleOnceTheFirstSceneHasLoaded) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        app.StartManagers();
        Startup::StartGame();
        // StartGame alone must not fill the console; the options come with the next step.
        EXPECT_TRUE(app.console.Containers().empty());
        app.Step();
        ASSERT_EQ(app.console.Containers().size(), 1);
        std::vector<int> sorts;
        for (const DebugOption& option : app.console.Containers()[0])
            sorts.push_back(option.sort);
        EXPECT_TRUE(std::ranges::is_sorted(sorts));
        // Another scene load must not add the options a second time.
        app.LoadScene(1);
        EXPECT_EQ(app.console.Containers().size(), 1);
    });
}

} // namespace
} // namespace Zorvek::Scripts::Game
