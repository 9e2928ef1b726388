/*
 * Checks what the game scene's set-up puts on an island: the player, the fruit or coins, the
 * rivals, the light and the start report. The tests load a level with LoadLevel and then read the
 * set-up object found in the scene, which has to be fetched again after another load. Pickups
 * arrive over many physics steps, so tests that count or compare them all call WaitForPickups
 * first. The choice of island, the bonus level and the counters are shared static state, which is
 * why some tests compare with a value read beforehand or reset it at the end.
 */
#include "content/Layers.h"
#include "content/Locations/IslandRecipe.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Game/Location.h"
#include "game/Scripts/Game/Snake/EnemyController.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

#include <cmath>
#include <map>
#include <set>

namespace Zorvek::Tests {
namespace {

using Content::IslandRecipe;

// The first parameter with that name wins. A missing one gives a default-made value instead of
// stopping the test.
AnalyticsValue ValueOf(const AnalyticsParameters& parameters, const std::string& key) {
    for (const auto& [name, value] : parameters) {
        if (name == key)
            return value;
    }
    return {};
}

// The path of the island's recipe, which its template is named after.
std::string RecipeOf(int locationIndex) {
    return GameDataManager::Locations[locationIndex].LocationGameObject().Path();
}

TEST(LevelSetUp, PlayerStandsOnASpawnPointAndTheIslandsFruitLieOnTheGroundInsideTheWalls) {
    // One island of each climate.
    for (const int island : {0, 5, 12}) {
        Phone phone;
        phone.Launch([island](App& app) {
            LoadLevel(app, island);
            InitializationManager& setUp = LevelSetUp();
            const IslandRecipe recipe = IslandRecipe::Load(RecipeOf(island));

            // The player, first of the snakes, starts on one of the spawn points, and the camera follows it. The level
            // runs, so the snake may have taken its first step.
            const Vector3 player = setUp.SnakesTransforms().at(0)->Position();
            ASSERT_FALSE(setUp.SpawnPoints().empty());
            constexpr float FirstStep = 0.2f;
            const bool onASpawnPoint = std::ranges::any_of(setUp.SpawnPoints(), [&](const Ref<SceneObject>& point) {
                return Distance(Flattened(point->Position()), Flattened(player)) < FirstStep;
            });
            EXPECT_TRUE(onASpawnPoint) << "island " << island;
            EXPECT_EQ(LevelCamera().Target(), setUp.SnakesTransforms()[0].Get());
            EXPECT_TRUE(PlayerBody().IsPlayer());

            // The fruit come one a physics step, not all in one frame.
            app.Step(3);
            const std::size_t early = PickupsOnIsland<Food>().size();
            EXPECT_GT(early, 0u);
            // A set-up that made all the fruit in one frame would go over this bound.
            EXPECT_LE(early, 3u);
            WaitForPickups(app);

            std::map<FoodType, int> counted;
            for (Food* food : PickupsOnIsland<Food>()) {
                // Counted before the check below skips any, because eaten fruit still belong to
                // the number the set-up made, which is compared with the island's list.
                ++counted[food->FoodType()];
                // What the still player ate is in its body, and what it is eating in its mouth.
                if (!food->Object().IsShown() || food->IsFlying())
                    continue;
                const Vector3 at = food->Object().Position();
                // The ray starts 5 units above the fruit and runs 10 down, so it ends 5 below it
                // and finds ground on either side of the fruit's height. Only the ground layer
                // counts, so the fruit itself or a snake cannot be taken for ground.
                const auto ground = Physics::Raycast(at + World::Up * 5.0f, -World::Up, 10, {Content::Layers::Ground});
                ASSERT_TRUE(ground) << "island " << island << ": a fruit off the ground at " << at.x << ", " << at.z;
                EXPECT_NEAR(at.y, ground->point.y + InitializationManager::PickupHeight, 1e-4f);
                // The wall's distance depends on the direction, so it is asked for at the fruit's
                // own angle. The angle is measured from the z axis toward x: a fruit at x 0, z 3
                // is at 0 degrees, one at x 3, z 0 at 90.
                const float degrees = std::atan2(at.x, at.z) * 180 / Pi;
                EXPECT_LT(Length(Flattened(at)), recipe.WallRadius(degrees)) << "island " << island;
            }
            std::map<FoodType, int> listed;
            // Summed, since a type may stand in more than one entry: entries of 3 and 2 must match
            // 5 fruit counted.
            for (const FoodsSettingsForLocation& entry : GameDataManager::Locations[island].FoodsSettingsForLocation())
                listed[entry.FoodType()] += entry.FoodCount();
            EXPECT_EQ(counted, listed) << "island " << island;
            EXPECT_EQ(setUp.SkippedPickups(), 0);
            EXPECT_TRUE(PickupsOnIsland<Coin>().empty());
        });
    }
}

TEST(LevelSetUp, CountsTheStartAndReportsItWithTheCurrentIsland) {
    Phone phone;
    phone.Launch([](App& app) {
        // Read before the load, because loading the level is what raises it.
        const int before = GameDataManager::StartsCount;
        LoadLevel(app, 3);
        EXPECT_EQ(GameDataManager::StartsCount, before + 1);
        EXPECT_EQ(SaveManager::Load(SaveKeys::StartsCount, 0), before + 1);
        // The report need not be there when the load returns, so the level runs on for up to 5
        // seconds until it is.
        ASSERT_TRUE(app.RunUntil([&] { return !app.analytics.ReportsNamed("level_start").empty(); }, 5));
        const auto reports = app.analytics.ReportsNamed("level_start");
        const auto& last = reports.back().parameters;
        // Reported numbers start at 1, so the island at index 3 is level 4.
        EXPECT_EQ(ValueOf(last, "level_number"), AnalyticsValue(4));
        EXPECT_EQ(ValueOf(last, "level_name"), AnalyticsValue(GameDataManager::Locations[3].LocationName()));
        EXPECT_EQ(ValueOf(last, "level_count"), AnalyticsValue(before + 1));
        EXPECT_EQ(ValueOf(last, "level_type"), AnalyticsValue(std::string("normal")));
    });
}

TEST(LevelSetUp, FirstFiveIslandsHaveTheTropicalLightAndTheRestTheDesertOne) {
    Phone phone;
    phone.Launch([](App& app) {
        std::vector<Color> skies;
        // Islands 4 and 5 lie on either side of the change of light, 0 and 9 further out. The
        // comma loads the level first and only then reads the sky, which belongs to the level just
        // loaded.
        for (const int island : {0, 4, 5, 9})
            skies.push_back((LoadLevel(app, island), AmbientLight::Current().sky));
        EXPECT_EQ(skies[0], skies[1]);
        EXPECT_EQ(skies[2], skies[3]);
        EXPECT_NE(skies[1], skies[2]);
    });
}

TEST(LevelSetUp, RivalsStartFarFromThePlayerEachWithASkinOfItsOwn) {
    Phone phone;
    phone.Launch([](App& app) {
        LoadLevel(app, 2);
        InitializationManager& setUp = LevelSetUp();
        const int expected = GameDataManager::Locations[2].EnemiesCount();
        // The player is at index 0 and the rivals follow from 1. The loops below index both lists
        // together, so a wrong size has to stop the test here.
        ASSERT_EQ(setUp.SnakesTransforms().size(), static_cast<std::size_t>(1 + expected));
        ASSERT_EQ(setUp.SnakesData().size(), setUp.SnakesTransforms().size());
        const Vector3 player = setUp.SnakesTransforms()[0]->Position();
        std::set<SkinType> skins;
        for (std::size_t index = 1; index < setUp.SnakesTransforms().size(); ++index) {
            SceneObject& rival = *setUp.SnakesTransforms()[index];
            BodyController& body = rival.Require<BodyController>();
            ASSERT_NE(rival.Get<EnemyController>(), nullptr);
            EXPECT_FALSE(body.IsPlayer());
            EXPECT_TRUE(body.Skin()->AvailableForShop);
            skins.insert(body.Skin()->SkinType());
            EXPECT_EQ(setUp.SnakesData()[index]->SnakeName, body.SnakeName());
            EXPECT_FALSE(body.SnakeName().empty());
            EXPECT_GT(Distance(Flattened(rival.Position()), Flattened(player)), 15);
            // Made in one frame, before any of them has a body, they still keep off each other.
            for (std::size_t before = 1; before < index; ++before) {
                EXPECT_GE(
                    Distance(Flattened(rival.Position()), Flattened(setUp.SnakesTransforms()[before]->Position())),
                    InitializationManager::EnemyDistanceFromSnakes);
            }
        }
        // A set keeps one of each skin, so two rivals sharing a skin would leave it one short of
        // the number of rivals.
        EXPECT_EQ(skins.size(), static_cast<std::size_t>(expected)) << "no two rivals share a skin";
        EXPECT_FALSE(skins.contains(GameDataManager::CurrentSkin->SkinType()));
        EXPECT_EQ(setUp.SnakesData()[0]->SnakeName, GameDataManager::PlayerName);

        // Set down on the ground, the rivals grow their bodies.
        app.Step(2);
        for (std::size_t index = 1; index < setUp.SnakesTransforms().size(); ++index) {
            BodyController& body = setUp.SnakesTransforms()[index]->Require<BodyController>();
            EXPECT_EQ(body.BodySegments().size(), 1u);
            EXPECT_LT(setUp.SnakesTransforms()[index]->Position().y, 2);
        }
    });
}

TEST(LevelSetUp, OnAFirstPlayRivalsWaitForTheTutorialAndComeAtTheNextPoll) {
    Phone phone;
    phone.Launch([](App& app) {
        LoadLevel(app, 0, false);
        app.Run(2.5f);
        EXPECT_EQ(LevelSetUp().SnakesTransforms().size(), 1u);
        SaveManager::Save(SaveKeys::TutorialCompleted, true);
        // The tutorial is saved as done 2.5 s into the run. The two waits together require the
        // poll to fall between 0.45 s and 1.05 s after that, or 2.95 s to 3.55 s into the run.
        app.Run(0.45f);
        EXPECT_EQ(LevelSetUp().SnakesTransforms().size(), 1u) << "not before the next poll";
        app.Run(0.6f);
        EXPECT_EQ(LevelSetUp().SnakesTransforms().size(), 1u + GameDataManager::Locations[0].EnemiesCount());
    });
}

TEST(LevelSetUp, BonusLevelIsTheLoneCoinsOnAnIslandOfTheAllowedRanges) {
    Phone phone;
    phone.Launch([](App& app) {
        // The island is drawn anew for each build, so three builds try the range more than once.
        // The bonus has to be activated before the load, as the set-up reads it while building the
        // level.
        for (int build = 0; build < 3; ++build) {
            GameDataManager::BonusLevelSettings.Activate();
            LoadLevel(app, 6);
            InitializationManager& setUp = LevelSetUp();
            const int island = setUp.IslandIndex();
            // Index 6, the island asked for, is itself outside the allowed ranges, so a set-up
            // that ignored the draw would fail here.
            EXPECT_TRUE(island < 5 || island >= 10) << island;
            WaitForPickups(app);
            EXPECT_EQ(PickupsOnIsland<Coin>().size(),
                      static_cast<std::size_t>(GameDataManager::BonusLevelSettings.CoinsAmount()));
            EXPECT_TRUE(PickupsOnIsland<Food>().empty());
            // Rivals that came late would be caught by these three seconds.
            app.Run(3);
            EXPECT_EQ(setUp.SnakesTransforms().size(), 1u) << "the player is alone";
            EXPECT_FALSE(GameDataManager::SpecialBoostIsActive);
            // The report names the island the player chose, whatever was drawn.
            const auto reports = app.analytics.ReportsNamed("level_start");
            ASSERT_FALSE(reports.empty());
            // The chosen index 6 is reported as 7, counted from 1.
            EXPECT_EQ(ValueOf(reports.back().parameters, "level_number"), AnalyticsValue(7));
        }
        // The settings are static and outlive the level, so they are put back for whatever runs
        // next.
        GameDataManager::BonusLevelSettings.Reset();
    });
}

TEST(LevelSetUp, TheSameSeedGivesTheSameLevel) {
    Phone phone;
    phone.Launch([](App& app) {
        // Seeded in the menu, where nothing draws, so that the level is the first to draw.
        const auto seed = [&app](std::uint64_t seed) {
            app.LoadScene(0);
            Random::Seed(seed);
        };
        const auto layout = [&] {
            seed(17);
            LoadLevel(app, 1);
            WaitForPickups(app);
            std::vector<Vector3> placed;
            // The snakes have been moving while the fruit came, so the two runs agree only if
            // their movement repeats as well as the first placing. The snakes go in before the
            // fruit, which puts the first rival at index 1 for the last check.
            for (const Ref<SceneObject>& snake : LevelSetUp().SnakesTransforms())
                placed.push_back(snake->Position());
            for (Food* food : PickupsOnIsland<Food>())
                placed.push_back(food->Object().Position());
            return placed;
        };
        const std::vector<Vector3> first = layout();
        const std::vector<Vector3> second = layout();
        ASSERT_EQ(first.size(), second.size());
        // Compared exactly, without a tolerance: the same seed must repeat the positions to the
        // last bit.
        EXPECT_EQ(first, second);
        seed(18);
        LoadLevel(app, 1);
        EXPECT_NE(LevelSetUp().SnakesTransforms()[1]->Position(), first[1]) << "another seed, another level";
    });
}

} // namespace
} // namespace Zorvek::Tests
