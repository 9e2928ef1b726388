// The game's balance as a fair player meets it: a first launch played through the menu, level after level on the
// newest island, until the fourteenth island is open. It prints, island by island, the levels it took, the fruit of
// each kind a level brought, how often the player lived to the clock's end, the rivals, and whatever went wrong on the
// way (logged errors, snakes off the island or held in one place), and how long the rivals live and what ends them.
//
// A measurement, not a check of the build: it takes some minutes, so it is not run with the others. Run it with
//     ./build/release/zorvek_tests --gtest_also_run_disabled_tests --gtest_filter='BalanceJourney.*'
#include "engine/core/Random.h"
#include "tests/game/Scripts/Game/Level/FairPlayer.h"
#include "tests/game/Scripts/Game/Level/LevelWatch.h"
#include "tests/game/Scripts/UI/MenuJourney.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <chrono>
#include <map>

namespace Zorvek::Tests {
namespace {

constexpr int IslandToOpen = 14;
// A player who has not opened the next island in this many levels is taken to be stuck there.
constexpr int MostLevelsOnAnIsland = 12;
// What the player does where the game offers an ad: nothing, or it watches the revive and the doubling bonus.
enum class Ads { Declined, Watched };

struct LevelResult {
    int island = 0;
    int rivals = 0;
    std::vector<FoodType> kinds;
    std::vector<int> fruit;
    bool survived = false;
    int deaths = 0;
    int looksOffTheIsland = 0;
    std::string offTheIsland;
    std::vector<std::string> held;
    // Seconds of rival play, and the rivals' deaths by what ended them.
    float rivalSeconds = 0;
    int rivalDeaths = 0;
    int byARival = 0;
    int byThePlayer = 0;
    int alone = 0;
    int errorLines = 0;
    int errors = 0;
    float realSeconds = 0;
};

bool PlayerIsDead() {
    return PlayerBody().Object().Require<PlayerController>().IsDestroyed();
}

// After a death: the revive offer is taken when ads are watched and it is there, and refused by Skip otherwise.
// Gives whether the player plays on.
bool AnswerTheDeath(App& app, Ads ads) {
    const bool offered =
        app.RunUntil([&app] { return app.CanTap("Revive Offer/Revive") || app.IsVisible("Level Failed/Main"); }, 3);
    EXPECT_TRUE(offered) << "neither the revive offer nor the failed screen came";
    if (!offered || !app.IsVisible("Revive Offer"))
        return false;
    if (ads == Ads::Watched) {
        // Once its buttons have popped in.
        app.Run(0.4f);
        app.Tap("Revive Offer/Revive");
        return app.RunUntil([] { return GameStateManager::CurrentState() == GameState::Game; }, 5);
    }
    EXPECT_TRUE(app.RunUntil([&app] { return app.CanTap("Revive Offer/Skip"); }, 3));
    app.Tap("Revive Offer/Skip");
    return false;
}

// The level from its first frame to the menu: steered by the fair player to its end, then the end screen's Collect,
// after the doubling bonus when ads are watched.
LevelResult PlayTheLevel(App& app, Ads ads, const PlayerSkill& skill) {
    const auto began = std::chrono::steady_clock::now();
    LevelResult result{.island = GameDataManager::CurrentLocationIndex};
    FairPlayer player(app, skill);
    LevelWatch watch(app);
    const double start = Time::Now();
    while (GameStateManager::CurrentState() != GameState::LevelComplete) {
        if (GameStateManager::CurrentState() == GameState::LevelFailed) {
            player.Lift();
            ++result.deaths;
            if (AnswerTheDeath(app, ads))
                continue;
            break;
        }
        player.Frame();
        result.rivals = std::max(result.rivals, static_cast<int>(LevelSetUp().SnakesTransforms().size()) - 1);
        watch.Look();
        if (Time::Now() - start > 200) {
            ADD_FAILURE() << "the level never ended";
            return result;
        }
    }
    player.Lift();
    result.survived = GameStateManager::CurrentState() == GameState::LevelComplete && !PlayerIsDead();
    result.held = watch.held.held;
    result.looksOffTheIsland = watch.looksOffTheIsland;
    result.offTheIsland = watch.offTheIsland;
    result.rivalSeconds = watch.rivals.Seconds();
    result.rivalDeaths = watch.rivals.Deaths();
    result.byARival = watch.rivals.Deaths(RivalLives::End::ByARival);
    result.byThePlayer = watch.rivals.Deaths(RivalLives::End::ByThePlayer);
    result.alone = watch.rivals.Deaths(RivalLives::End::Alone);

    const std::string screen =
        GameStateManager::CurrentState() == GameState::LevelComplete ? "Level Complete" : "Level Failed";
    EXPECT_TRUE(app.RunUntil([&app, &screen] { return app.CanTap(screen + "/Collect"); }, 5)) << screen;
    // Once the screen's buttons have popped in.
    app.Run(1);
    const LocationProgress& progress = *EndScreenManager().CurrentLocationProgress();
    result.kinds = progress.FoodTypes;
    result.fruit = progress.FoodsCount;
    if (ads == Ads::Watched && app.CanTap(screen + "/Bonus")) {
        app.Tap(screen + "/Bonus");
        EXPECT_TRUE(app.RunUntil([] { return EndScreenManager().BonusWasReceived(); }, 5));
        app.Run(1);
    }
    app.Tap(screen + "/Collect");
    EXPECT_TRUE(app.RunUntil([] { return Scenes::CurrentIndex() == 0; }, 5)) << "Collect went to the menu";
    result.errorLines = watch.ErrorLines();
    result.errors = watch.Errors();
    result.realSeconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count();
    return result;
}

bool PlayIsReady(const App& app) {
    return !MenuManager().IsCalculatingProgress() && app.CanTap("Play Button") &&
           app.Find("Play Button")->Require<Engine::Button>().IsEnabled();
}

// The menu banks the level; what it brings up over Play (an island's skin, the rate-us prompt, an event's prize) is
// closed the way that costs no ad, and the carousel is swiped on to the newest open island.
void BankAndGoToTheNewestIsland(App& app) {
    for (int look = 0; look < 100 && !PlayIsReady(app); ++look) {
        for (const char* close : {"Rate Us Popup/Close", "Open Skin Panel/Continue", "Event Prize/Get"}) {
            if (app.CanTap(close)) {
                app.Run(0.5f);
                app.Tap(close);
            }
        }
        app.Run(0.2f);
    }
    ASSERT_TRUE(PlayIsReady(app)) << "Play is never free to press after banking";
    for (int swipe = 0; swipe < 3 && MenuManager().CameraPosIndex() < GameDataManager::LastOpenLocationIndex; ++swipe) {
        Swipe(app, -0.45f * static_cast<float>(app.device.screenSize.y), 15, true);
        app.Run(1);
    }
    ASSERT_EQ(MenuManager().CameraPosIndex(), GameDataManager::LastOpenLocationIndex) << "the carousel is on it";
    ASSERT_TRUE(app.RunUntil([&app] { return PlayIsReady(app); }, 3));
}

std::string FruitText(const std::vector<FoodType>& kinds, const std::vector<int>& counts) {
    std::string text;
    for (std::size_t kind = 0; kind < kinds.size() && kind < counts.size(); ++kind)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", NameOf(kinds[kind]), counts[kind]);
    return text;
}

// What it takes to open the island after this one.
std::string StepText(int island) {
    const auto& steps = GameDataManager::UnlockSettings.UnlockSettings();
    if (island >= static_cast<int>(steps.size()))
        return "-";
    std::string text;
    for (const FoodsSettingsForLocation& food : steps[static_cast<std::size_t>(island)].FoodsSettingsForOpenLocation())
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", NameOf(food.FoodType()), food.FoodCount());
    return text;
}

// A rival's mean life on the island: seconds of rival play for each rival death, lives cut short by the clock
// counted for as long as they had lasted.
std::string RivalLifeText(float seconds, int deaths) {
    return deaths == 0 ? "no death" : fmt::format("{:.1f} s", seconds / static_cast<float>(deaths));
}

// The table, one island a row, as Markdown.
void PrintTable(const std::vector<LevelResult>& levels, const std::string& run) {
    fmt::print("\nIsland by island, {} (the targets: island 1 opens in 1-2 levels, later ones in 3-6; rivals rise from "
               "3 to 7):\n\n",
               run);
    fmt::print("| island | levels | rivals | survived | fruit a level, by kind | to open the next | rival life | rival "
               "deaths: by a rival, by the player, alone | off the island, held, Error?, errors |\n");
    fmt::print("|---:|---:|---:|---:|---|---|---:|---|---|\n");
    std::map<int, std::vector<const LevelResult*>> byIsland;
    for (const LevelResult& level : levels)
        byIsland[level.island].push_back(&level);
    for (const auto& [island, played] : byIsland) {
        int survived = 0, off = 0, held = 0, errorLines = 0, errors = 0, rivals = 0;
        int rivalDeaths = 0, byARival = 0, byThePlayer = 0, alone = 0;
        float rivalSeconds = 0;
        std::vector<int> total(played.front()->fruit.size(), 0);
        for (const LevelResult* level : played) {
            survived += level->survived ? 1 : 0;
            off += level->looksOffTheIsland;
            held += static_cast<int>(level->held.size());
            errorLines += level->errorLines;
            errors += level->errors;
            rivals = std::max(rivals, level->rivals);
            rivalSeconds += level->rivalSeconds;
            rivalDeaths += level->rivalDeaths;
            byARival += level->byARival;
            byThePlayer += level->byThePlayer;
            alone += level->alone;
            for (std::size_t kind = 0; kind < total.size() && kind < level->fruit.size(); ++kind)
                total[kind] += level->fruit[kind];
        }
        const int count = static_cast<int>(played.size());
        for (int& each : total)
            each = (each + count / 2) / count;
        fmt::print("| {} | {} | {} | {:.0f}% | {} | {} | {} | {}, {}, {} | {}, {}, {}, {} |\n", island, count, rivals,
                   100.0 * survived / count, FruitText(played.front()->kinds, total), StepText(island),
                   RivalLifeText(rivalSeconds, rivalDeaths), byARival, byThePlayer, alone, off, held, errorLines,
                   errors);
    }
}

struct Variant {
    const char* name;
    Ads ads;
    PlayerSkill skill;
    std::string said;
};

// A slower eye and hand than the fair player's, which looks away for a second every five: the figures between the two
// show how much the balance leans on the player's skill.
constexpr PlayerSkill Casual{
    .reactionSeconds = 0.4f, .sightRadius = 6, .aimErrorDegrees = 25, .glanceEverySeconds = 5, .glanceSeconds = 1};

class BalanceJourney : public testing::TestWithParam<Variant> {};

TEST_P(BalanceJourney, DISABLED_AFairPlayerOpensTheFourteenthIslandThroughTheMenu) {
    const Variant run = GetParam();
    const Ads ads = run.ads;
    Phone phone;
    AdsWithoutWaits(phone);
    phone.Launch([&run, ads](App& app) {
        app.ads.showSeconds = 0.5f;
        AcceptConsentAndReachTheMenu(app);
        // The same run every time: the levels follow the seed, and the player's aim its own.
        Random::Seed(11);
        std::vector<LevelResult> levels;
        int onThisIsland = 0;
        while (GameDataManager::LastOpenLocationIndex < IslandToOpen && onThisIsland < MostLevelsOnAnIsland) {
            const int opened = GameDataManager::LastOpenLocationIndex;
            PlayFromTheMenu(app);
            if (levels.empty())
                ConfirmTheTutorial(app);
            if (testing::Test::HasFatalFailure())
                break;
            const LevelResult& level = levels.emplace_back(PlayTheLevel(app, ads, run.skill));
            BankAndGoToTheNewestIsland(app);
            onThisIsland = GameDataManager::LastOpenLocationIndex > opened ? 0 : onThisIsland + 1;
            fmt::print("level {:>2}: island {:>2}, {} rivals, {}, {} deaths; {}; rivals' life {}; {:.1f} s{}{}{}\n",
                       levels.size(), level.island, level.rivals, level.survived ? "lived" : "died", level.deaths,
                       FruitText(level.kinds, level.fruit), RivalLifeText(level.rivalSeconds, level.rivalDeaths),
                       level.realSeconds,
                       GameDataManager::LastOpenLocationIndex > opened
                           ? fmt::format("; island {} opens", GameDataManager::LastOpenLocationIndex)
                           : "",
                       level.offTheIsland.empty() ? "" : "; " + level.offTheIsland,
                       level.held.empty() ? "" : fmt::format("; held in place: {}", fmt::join(level.held, ", ")));
            std::fflush(stdout);
            if (testing::Test::HasFatalFailure())
                break;
        }
        PrintTable(levels, run.said);
        EXPECT_EQ(GameDataManager::LastOpenLocationIndex, IslandToOpen) << "the run got this far";
    });
}

INSTANTIATE_TEST_SUITE_P(
    Balance, BalanceJourney,
    testing::Values(Variant{"NoAds", Ads::Declined, {}, "the fair player, no ads watched"},
                    Variant{"AdsWatched", Ads::Watched, {}, "the fair player, revive and bonus ads watched"},
                    Variant{"CasualNoAds", Ads::Declined, Casual, "a casual player, no ads watched"}),
    [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Zorvek::Tests
