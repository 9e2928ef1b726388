#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/Game/LevelScreen.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/game/Scripts/Game/Level/FairPlayer.h"
#include "tests/game/Scripts/Game/Level/LevelWatch.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <set>

namespace Zorvek::Tests {
namespace {

constexpr float LevelSeconds = 90;

// The fruit of the level is all there: none that was ever seen is gone, none is held by two bodies, what lies shown
// is held by none and lies over the ground, and what is held is hidden.
void ExpectFruitAccountedFor(std::set<const Food*>& seen, std::size_t& seenCount) {
    const std::vector<Food*> fruit = EveryFruit();
    for (const Food* food : fruit)
        seen.insert(food);
    seenCount = std::max(seenCount, seen.size());
    ASSERT_EQ(fruit.size(), seen.size()) << "no fruit is lost";
    std::map<const Food*, int> holders;
    // A dead player's fruit lies scattered, shown, and is still its own until the level ends or it is revived.
    std::set<const Food*> scattered;
    for (const Ref<SceneObject>& snake : LevelSetUp().SnakesTransforms()) {
        const auto* player = snake->Get<PlayerController>();
        for (const Ref<Food>& food : snake->Require<BodyController>().Foods()) {
            ++holders[food.Get()];
            if (player && player->IsDestroyed())
                scattered.insert(food.Get());
        }
    }
    for (const Food* food : fruit) {
        const int held = holders[food];
        ASSERT_LE(held, 1) << "a fruit held twice over";
        ASSERT_EQ(food->Object().IsShown(), held == 0 || scattered.contains(food)) << "a fruit lying and held at once";
        if (held == 0 && !food->IsFlying()) {
            ASSERT_TRUE(HasGroundBelow(food->Object().Position())) << "fruit off the island";
        }
    }
}

struct Case {
    int island;
    std::uint64_t seed;
};

class WholeLevel : public testing::TestWithParam<Case> {};

// One level, start to end, with the scripted player steering for fruit: every check every frame, and the rivals'
// figures printed for whoever tunes them.
TEST_P(WholeLevel, SnakesStayOnTheIslandFruitIsNeverLostAndRivalsEatAndLive) {
    const Case test = GetParam();
    Phone phone;
    phone.Launch([test](App& app) {
        Random::Seed(test.seed);
        LoadLevel(app, test.island);
        GameStateManager::SetCurrentState(GameState::Game);
        RivalLives rivals;
        ASSERT_FALSE(rivals.lives.empty());
        ScriptedPlayer player(app);
        std::set<const Food*> seen;
        std::size_t seenCount = 0;
        const double start = Time::Now();
        while (Time::Now() - start < LevelSeconds) {
            player.Frame();
            rivals.Look();
            const std::optional<std::string> off = SnakeOffTheIsland();
            ASSERT_FALSE(off) << *off;
            ExpectFruitAccountedFor(seen, seenCount);
            if (testing::Test::HasFatalFailure())
                return;
        }
        // The clock's end.
        ASSERT_TRUE(Scripts::UI::LevelScreen::Instance);
        Scripts::UI::LevelScreen::Instance->OnComplete();
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);

        int lives = 0, longLives = 0, eaten = 0, grown = 0;
        std::vector<float> lengths;
        for (const auto& [rival, each] : rivals.lives) {
            for (const RivalLives::Life& life : each) {
                const float length = life.end.value_or(static_cast<float>(Time::Now())) - life.start;
                ++lives;
                lengths.push_back(length);
                // A life cut short by the clock counts as long when it had lasted 30 s by then.
                longLives += length >= 30 ? 1 : 0;
                eaten += life.eaten;
                grown += life.segments > 1 ? 1 : 0;
            }
        }
        std::sort(lengths.begin(), lengths.end());
        const float median = lengths[lengths.size() / 2];
        fmt::print(
            "island {} seed {}: {} rivals, {} lives, median {:.1f} s, {} of 30 s or more, {} fruit eaten, {} lives "
            "grew; the player ate {}, died {} times; {} fruit in all\n",
            test.island, test.seed, rivals.lives.size(), lives, median, longLives, eaten, grown,
            PlayerBody().Foods().size(), player.deaths, seenCount);
        EXPECT_GT(eaten, 10 * static_cast<int>(rivals.lives.size())) << "rivals eat";
        EXPECT_GE(grown, static_cast<int>(rivals.lives.size())) << "rivals grow";
        // Rivals die on each other and on the player's long body, the more often the more of them share an island;
        // the slow ones of the first island live longest. None dies as stuck or off the ground.
        EXPECT_GE(longLives, 2) << "some rivals live 30 s or more";
        EXPECT_GE(median, 5) << "rivals do not die at once";
        EXPECT_GT(PlayerBody().Foods().size(), 20u) << "the scripted player reached fruit";
    });
}

// Each climate, the first island, where rivals are slowest, and one with seven rivals; a seed of its own for each.
// How many rivals live 30 s depends on how long the scripted player grows, which runs its body across their way:
// on islands 7 and 12 about half the seeds leave two such lives or more. Seeds 5 and 6 leave five, so that a small
// change to how the player steers does not decide the test.
INSTANTIATE_TEST_SUITE_P(LevelPlay, WholeLevel, testing::Values(Case{0, 1}, Case{3, 4}, Case{7, 5}, Case{12, 6}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return fmt::format("Island{}Seed{}", info.param.island, info.param.seed);
                         });

// A level on each island, start to end, played by the fair player and revived whenever it dies: no snake leaves the
// island or is held in one place (a rival held there is one its watchdog would kill), and nothing is logged as an
// error. How long the rivals live, what ends their lives, and where those that died with nothing near them were, is
// printed.
class EveryIsland : public testing::TestWithParam<int> {};

TEST_P(EveryIsland, NoSnakeIsHeldOrLeavesTheIslandAndNothingIsLoggedAsAnError) {
    const int island = GetParam();
    Phone phone;
    phone.Launch([island](App& app) {
        Random::Seed(100 + static_cast<std::uint64_t>(island));
        LoadLevel(app, island);
        GameStateManager::SetCurrentState(GameState::Game);
        FairPlayer player(app);
        LevelWatch watch(app);
        int deaths = 0;
        const double start = Time::Now();
        while (Time::Now() - start < LevelSeconds) {
            if (GameStateManager::CurrentState() == GameState::LevelFailed) {
                // The finger is off the screen for a frame before it goes down again on the revived snake.
                player.Lift();
                app.Step();
                ++deaths;
                ReviveThePlayer();
            }
            player.Frame();
            watch.Look();
        }
        const RivalLives& rivals = watch.rivals;
        fmt::print("island {}: {} rivals, a rival's mean life {:.1f} s, {} rival deaths ({} by a rival, {} by the "
                   "player, {} alone); the player died {} times\n",
                   island, rivals.lives.size(), rivals.Seconds() / static_cast<float>(std::max(rivals.Deaths(), 1)),
                   rivals.Deaths(), rivals.Deaths(RivalLives::End::ByARival),
                   rivals.Deaths(RivalLives::End::ByThePlayer), rivals.Deaths(RivalLives::End::Alone), deaths);
        for (const std::string& where : rivals.EndedAlone())
            fmt::print("  a rival died with nothing near at {}\n", where);
        EXPECT_EQ(rivals.lives.size(), static_cast<std::size_t>(GameDataManager::Locations[island].EnemiesCount()));
        EXPECT_EQ(watch.looksOffTheIsland, 0) << watch.offTheIsland;
        EXPECT_THAT(watch.held.held, testing::IsEmpty());
        EXPECT_EQ(watch.ErrorLines(), 0);
        EXPECT_EQ(watch.Errors(), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(LevelPlay, EveryIsland, testing::Range(0, 15),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Island{}", info.param); });

// Where every snake's root and bones are and how much fruit each holds and lies about, after `seconds` of the scripted
// player on a level of that seed, written exactly: the bits of every float.
std::string PlayedLevel(App& app, std::uint64_t seed, float seconds, const std::function<void()>& afterFrame = {}) {
    // Seeded in the menu, where nothing draws, so that the level is the first to draw.
    app.LoadScene(0);
    Random::Seed(seed);
    LoadLevel(app, 2);
    GameStateManager::SetCurrentState(GameState::Game);
    ScriptedPlayer player(app);
    const double start = Time::Now();
    while (Time::Now() - start < seconds) {
        player.Frame();
        if (afterFrame)
            afterFrame();
    }
    std::string state;
    const auto write = [&state](Vector3 at) { state += fmt::format("{:a} {:a} {:a}\n", at.x, at.y, at.z); };
    for (const Ref<SceneObject>& snake : LevelSetUp().SnakesTransforms()) {
        const BodyController& body = snake->Require<BodyController>();
        write(snake->Position());
        for (const Ref<SceneObject>& bone : body.Bones())
            write(bone->Position());
        state += fmt::format("holds {}\n", body.Foods().size());
    }
    int lying = 0;
    for (const Food* food : EveryFruit())
        lying += food->Object().IsShown() ? 1 : 0;
    state += fmt::format("{} fruit, {} lying\n", EveryFruit().size(), lying);
    app.Release();
    return state;
}

// The first level of a launch and those after it do not start at the same point of the physics clock, and end up
// apart; levels started at the same point are played alike, bit for bit, in one launch and in another.
TEST(LevelPlay, TheSameSeedAndTouchesPlayTheSameLevelInOneProcessAndAcrossLaunches) {
    constexpr float Seconds = 25;
    TemporaryFolder folder;
    const auto play = [&folder](App& app, const std::string& launch) {
        WriteFile(folder.Path() / (launch + "-first.txt"), PlayedLevel(app, 21, Seconds));
        const std::string once = PlayedLevel(app, 21, Seconds);
        EXPECT_EQ(PlayedLevel(app, 21, Seconds), once) << "the same level again in the same launch";
        EXPECT_NE(PlayedLevel(app, 22, Seconds), once) << "another seed, another level";
        WriteFile(folder.Path() / (launch + "-later.txt"), once);
    };
    Phone phone;
    phone.Launch([&](App& app) { play(app, "one"); });
    Phone other;
    other.Launch([&](App& app) { play(app, "two"); });
    for (const char* which : {"first", "later"}) {
        const std::string one = ReadFile(folder.Path() / fmt::format("one-{}.txt", which));
        ASSERT_FALSE(one.empty());
        EXPECT_EQ(one, ReadFile(folder.Path() / fmt::format("two-{}.txt", which))) << "the " << which << " levels";
    }
}

// Drawn in software after every frame, with the fruit's pictures made over the first frames, the shadows cast by
// coarser likenesses and the labels laid out, a level plays as it does undrawn: nothing of what is drawn, or of how
// long drawing takes, reaches what is played.
TEST(LevelPlay, ALevelDrawnInSoftwarePlaysAsItDoesUndrawn) {
    constexpr float Seconds = 4;
    constexpr Pixels ScreenSize{540, 960};
    TemporaryFolder folder;
    Phone undrawn;
    undrawn.Launch([&](App& app) {
        app.device.screenSize = ScreenSize;
        WriteFile(folder.Path() / "undrawn.txt", PlayedLevel(app, 21, Seconds));
    });
    Phone drawn;
    drawn.Launch([&](App& app) {
        app.device.screenSize = ScreenSize;
        Engine::Testing::OffscreenDrawing window(ScreenSize);
        Renderer spared{SoftwareDrawing::Spared};
        int picturesMade = 0;
        WriteFile(folder.Path() / "drawn.txt", PlayedLevel(app, 21, Seconds, [&] {
                      spared.Draw(ScreenSize);
                      picturesMade += spared.Stats().picturesMade;
                  }));
        if (spared.SparesSoftware()) {
            EXPECT_GT(picturesMade, 0) << "fruit were pictured while the level played";
        }
    });
    const std::string played = ReadFile(folder.Path() / "undrawn.txt");
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(ReadFile(folder.Path() / "drawn.txt"), played);
}

// How far the player's snake goes, and how wide its U-turn is, at a frame rate: the finger drags straight back against
// its heading and holds there, and a second finger sprints for the last second.
struct SteeredRun {
    float travelled = 0;
    float turnWidth = 0;
};

SteeredRun HeldSteering(App& app, int framesPerSecond) {
    app.framesPerSecond = 60;
    app.LoadScene(0);
    Random::Seed(8);
    // No rivals come while the tutorial is not done, so nothing but the finger steers the snake. Its steering panel
    // is confirmed once the scene's fade-in of a second has gone, which leaves five seconds of free play.
    LoadLevel(app, 0, false);
    app.Run(1.1f);
    app.Tap("Steering Tutorial/OK");
    // Fed, so that the sprint has fruit to spend: the island's first fruit, laid out one a physics step.
    app.Step(20);
    int fed = 0;
    for (Food* food : EveryFruit()) {
        if (fed++ < 15)
            PlayerBody().SetFood(*food, false);
    }
    app.framesPerSecond = framesPerSecond;
    SceneObject& root = *LevelSetUp().SnakesTransforms().at(0);
    const Vector3 start = Flattened(root.Position());
    const Vector3 heading = Normalized(Flattened(root.Forward()));
    const Vector3 side = glm::cross(World::Up, heading);
    app.Press(ScriptedPlayer::Anchor);
    app.Step(1);
    app.MoveTo(ScriptedPlayer::Anchor - Vector2(heading.x, heading.z) * ScriptedPlayer::DragLength);
    SteeredRun run;
    Vector3 last = start;
    const auto follow = [&] {
        const Vector3 at = Flattened(root.Position());
        run.travelled += Distance(at, last);
        run.turnWidth = std::max(run.turnWidth, std::abs(glm::dot(at - start, side)));
        last = at;
    };
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
        app.Step(1);
        follow();
    }
    app.Press(ScriptedPlayer::Anchor + Vector2(300, 0), 1);
    for (int frame = 0; frame < framesPerSecond; ++frame) {
        app.Step(1);
        follow();
    }
    EXPECT_TRUE(PlayerController::BoostIsActive) << "it sprinted to the end";
    app.Release(1);
    app.Release();
    app.Step(1);
    return run;
}

TEST(LevelPlay, ThePlayersSnakeIsAsFastAndTurnsAsTightlyAtThirtyFramesASecondAsAtSixty) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        const SteeredRun atSixty = HeldSteering(app, 60);
        const SteeredRun atThirty = HeldSteering(app, 30);
        // Two seconds at 4 and one at 7, less the way lost in the turn.
        EXPECT_GT(atSixty.travelled, 13);
        EXPECT_NEAR(atThirty.travelled, atSixty.travelled, 0.01f * atSixty.travelled);
        EXPECT_GT(atSixty.turnWidth, 0.3f) << "it did turn round";
        EXPECT_NEAR(atThirty.turnWidth, atSixty.turnWidth, 0.02f * atSixty.turnWidth + 0.02f);
        fmt::print("60 fps: {:.3f} units, turn {:.3f} wide; 30 fps: {:.3f} units, turn {:.3f} wide\n",
                   atSixty.travelled, atSixty.turnWidth, atThirty.travelled, atThirty.turnWidth);
    });
}

} // namespace
} // namespace Zorvek::Tests
