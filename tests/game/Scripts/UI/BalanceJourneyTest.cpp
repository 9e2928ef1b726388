// The game's balance as a fair player meets it: a first launch played through the menu, level after level on the
// newest island, until the fourteenth island is open. It prints, island by island, the levels it took, the fruit of
// each kind a level brought, how often the player lived to the clock's end, the rivals, and whatever went wrong on the
// way (logged errors, snakes off the island or stuck).
//
// A measurement, not a check of the build: it takes some minutes, so it is not run with the others. Run it with
//     ./build/release/zorvek_tests --gtest_also_run_disabled_tests --gtest_filter='BalanceJourney.*'
#include "engine/core/Random.h"
#include "tests/game/Scripts/Game/Level/FairPlayer.h"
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
// A snake that made less than this in each of this many seconds in a row counts as stuck once.
constexpr float StuckUnitsASecond = 0.5f;
constexpr int StuckSeconds = 3;

// What the player does where the game offers an ad: nothing, or it watches the revive and the doubling bonus.
enum class Ads { Declined, Watched };

struct LevelResult {
    int island = 0;
    int rivals = 0;
    std::vector<FoodType> kinds;
    std::vector<int> fruit;
    bool survived = false;
    int deaths = 0;
    int framesOffTheIsland = 0;
    std::string offTheIsland;
    std::vector<std::string> stuck;
    int errorLines = 0;
    int errors = 0;
    float realSeconds = 0;
};

// Each snake's root once a second of the level's clock, and how many times one of them stood all but still.
class StuckWatch {
public:
    void Look() {
        if (Time::Now() < nextLook)
            return;
        nextLook = Time::Now() + 1;
        for (const Ref<SceneObject>& snake : LevelSetUp().SnakesTransforms()) {
            if (!snake)
                continue;
            const auto* player = snake->Get<PlayerController>();
            const auto* rival = snake->Get<EnemyController>();
            if ((player && player->IsDestroyed()) || (rival && rival->IsDestroyed()))
                continue;
            const Vector3 at = Flattened(snake->Position());
            auto [last, fresh] = places.try_emplace(snake.Get(), Place{at, 0});
            if (!fresh) {
                last->second.stillSeconds =
                    Distance(at, last->second.at) < StuckUnitsASecond ? last->second.stillSeconds + 1 : 0;
                last->second.at = at;
                if (last->second.stillSeconds == StuckSeconds)
                    stuck.push_back(snake->Name());
            }
        }
    }

    // The names of the snakes, once for each time one stood still.
    std::vector<std::string> stuck;

private:
    struct Place {
        Vector3 at;
        int stillSeconds;
    };
    double nextLook = 0;
    std::map<const SceneObject*, Place> places;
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
    const int errorLines = app.TimesLogged("Error?");
    const int errors = app.LinesLogged(Log::Level::Error);
    LevelResult result{.island = GameDataManager::CurrentLocationIndex};
    FairPlayer player(app, skill);
    StuckWatch stuck;
    int frame = 0;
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
        stuck.Look();
        // Ten looks a second are enough to see a snake leave the island.
        if (++frame % 6 == 0) {
            if (const std::optional<std::string> off = SnakeOffTheIsland()) {
                ++result.framesOffTheIsland;
                if (result.offTheIsland.empty())
                    result.offTheIsland = *off;
            }
        }
        if (Time::Now() - start > 200) {
            ADD_FAILURE() << "the level never ended";
            return result;
        }
    }
    player.Lift();
    result.survived = GameStateManager::CurrentState() == GameState::LevelComplete && !PlayerIsDead();
    result.stuck = stuck.stuck;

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
    result.errorLines = app.TimesLogged("Error?") - errorLines;
    result.errors = app.LinesLogged(Log::Level::Error) - errors;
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

void PrintTable(const std::vector<LevelResult>& levels, const std::string& run) {
    fmt::print("\nIsland by island, {} (the targets: island 1 opens in 1-2 levels, later ones in 3-6; rivals rise from "
               "3 to 7):\n",
               run);
    fmt::print("{:>6} | {:>6} | {:>6} | {:>8} | {:>6} | {:<44} | {:<44} | {}\n", "island", "levels", "rivals",
               "survived", "deaths", "fruit a level, by kind", "to open the next", "off island, stuck, Error?, errors");
    std::map<int, std::vector<const LevelResult*>> byIsland;
    for (const LevelResult& level : levels)
        byIsland[level.island].push_back(&level);
    for (const auto& [island, played] : byIsland) {
        int survived = 0, deaths = 0, off = 0, stuck = 0, errorLines = 0, errors = 0, rivals = 0;
        std::vector<int> total(played.front()->fruit.size(), 0);
        for (const LevelResult* level : played) {
            survived += level->survived ? 1 : 0;
            deaths += level->deaths;
            off += level->framesOffTheIsland;
            stuck += static_cast<int>(level->stuck.size());
            errorLines += level->errorLines;
            errors += level->errors;
            rivals = std::max(rivals, level->rivals);
            for (std::size_t kind = 0; kind < total.size() && kind < level->fruit.size(); ++kind)
                total[kind] += level->fruit[kind];
        }
        const int count = static_cast<int>(played.size());
        for (int& each : total)
            each = (each + count / 2) / count;
        fmt::print("{:>6} | {:>6} | {:>6} | {:>7.0f}% | {:>6} | {:<44} | {:<44} | {}, {}, {}, {}\n", island, count,
                   rivals, 100.0 * survived / count, deaths, FruitText(played.front()->kinds, total), StepText(island),
                   off, stuck, errorLines, errors);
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
            fmt::print("level {:>2}: island {:>2}, {} rivals, {}, {} deaths; {}; {:.1f} s{}{}{}\n", levels.size(),
                       level.island, level.rivals, level.survived ? "lived" : "died", level.deaths,
                       FruitText(level.kinds, level.fruit), level.realSeconds,
                       GameDataManager::LastOpenLocationIndex > opened
                           ? fmt::format("; island {} opens", GameDataManager::LastOpenLocationIndex)
                           : "",
                       level.offTheIsland.empty() ? "" : "; " + level.offTheIsland,
                       level.stuck.empty() ? "" : fmt::format("; stood still: {}", fmt::join(level.stuck, ", ")));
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
