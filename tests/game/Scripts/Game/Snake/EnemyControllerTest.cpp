#include "content/Scenes/SnakeYard.h"
#include "engine/text/WorldLabel.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Location.h"
#include "tests/game/Scripts/Game/Snake/RivalYard.h"

#include <fmt/format.h>

namespace Zorvek::Tests {
namespace {

// The one challenge of the phone: kill rivals.
void UseKillChallenge(Phone& phone) {
    phone.RemoveResource("Challenges Settings");
    phone.ReplaceResource("Challenges Settings/C00.json", R"({"challengeType": "KillEnemies", "description": "Kill",
        "actionsAmountFrom": 20, "actionsAmountTo": 20, "rewardCoins": 150, "previewIcon": "UI/Challenges/KillEnemies"})");
}

int KillsCredited() {
    return ChallengeManager::CurrentChallenge()->CurrentActionsAmount();
}

// What the player's controller does with a contact of its snake, as far as these tests need: a rival's body costs a
// life, nothing else does.
class PlayerContacts : public Behaviour {
public:
    void OnContactBegin(Collider& other) override {
        if (other.Object().HasTag(Tags::Body))
            ++livesLost;
    }
    int livesLost = 0;
};

TEST(EnemyController, RunsAtTheSpeedOfItsIslandAndKeepsItsHeadingInTheOpen) {
    struct Case {
        int location;
        float speed;
    };
    for (const Case& test : {Case{0, 2}, Case{1, 3}, Case{2, 4}, Case{9, 4}}) {
        SCOPED_TRACE(test.location);
        Phone phone;
        LaunchInYard(phone, [test](App& app) {
            GameDataManager::CurrentLocationIndex = test.location;
            PutYard();
            const Vector3 heading = Normalized(Vector3(1, 0, 1));
            PlacedRival rival = PutRival(SkinType::Panda, {0, 3, -4}, heading);
            app.Step(2);
            // Set down on the lawn at the first step.
            const Vector3 start = rival.body.Object().Position();
            EXPECT_NEAR(start.y, Content::YardGroundHeight + 0.5f, 1e-4f);
            EXPECT_EQ(rival.steering.MoveSpeed(), test.speed);
            // Its own first bone, which the fan starts inside, hides nothing: the free space lies all round, the
            // body behind pushes its middle a little ahead.
            const Vector3 ahead = rival.steering.DirectionWeight() - start;
            EXPECT_GT(glm::dot(ahead, heading), 0.05f);
            EXPECT_LT(glm::dot(ahead, heading), 2.0f);
            app.Run(2);
            const Vector3 way = rival.body.Object().Position() - start;
            EXPECT_NEAR(Length(way), 2 * test.speed, 0.1f);
            EXPECT_GT(glm::dot(Normalized(way), heading), 0.999f);
            EXPECT_GT(glm::dot(rival.body.Object().Forward(), heading), 0.999f);
        });
    }
}

TEST(EnemyController, TurnsAwayFromWallsAndObstaclesWithoutTouchingThem) {
    struct Case {
        const char* what;
        // Where the rival ends up sideways: right (+1) or left (-1) of its way along z.
        float side;
    };
    for (const Case& test : {Case{"wall left", 1}, Case{"wall right", -1}, Case{"obstacle ahead", 0}}) {
        SCOPED_TRACE(test.what);
        Phone phone;
        LaunchInYard(phone, [test](App& app) {
            GameDataManager::CurrentLocationIndex = 2;
            PutYard();
            std::vector<Ref<SceneObject>> things;
            if (test.side != 0)
                things.emplace_back(PutWall({-3 * test.side, 1, 10}, {0.6f, 2, 40}));
            else
                things.emplace_back(PutObstacle({0.3f, 1.5f, 6}));
            PlacedRival rival = PutRival(SkinType::Panda, {0, 0.5f, -4});
            int bumps = 0;
            app.Step(2);
            const auto touches = [&] {
                for (const Ref<SceneObject>& thing : things) {
                    const Vector3 at = thing->Position();
                    const float gap = test.side != 0
                                          ? std::abs(rival.body.Object().Position().x - at.x)
                                          : Distance(Flattened(rival.body.Object().Position()), Flattened(at));
                    // Its solid head, 0.45 round, keeps it from going in; the steering keeps it from going there.
                    if (gap < (test.side != 0 ? 0.3f + 0.45f + 0.5f : 0.8f + 0.45f - 0.1f))
                        ++bumps;
                }
            };
            for (int step = 0; step < 60; ++step) {
                app.Step(1);
                touches();
            }
            if (test.side != 0) {
                // Pushed off the wall at once, with a turn that follows in a tenth of a second or so.
                EXPECT_GT(rival.body.Object().Position().x * test.side, 0.2f);
                EXPECT_GT(rival.body.Object().Forward().x * test.side, 0.1f);
            }
            for (int step = 0; step < 240; ++step) {
                app.Step(1);
                touches();
            }
            EXPECT_EQ(bumps, 0);
            EXPECT_FALSE(rival.steering.IsDestroyed());
            if (test.side == 0) {
                // Turned off its line and went on past.
                EXPECT_GT(rival.body.Object().Position().z, 8);
                EXPECT_GT(std::abs(rival.body.Object().Position().x), 2);
            }
        });
    }
}

// The watchdog looks once a second at how far the rival came. Its own steering is overruled here, so that the way
// it makes is exactly what the test wants.
TEST(EnemyController, WatchdogWantsOneUnitASecondOnTheFirstIslandAndTwoElsewhere) {
    struct Case {
        int location;
        float speed;
        bool dies;
    };
    for (const Case& test :
         {Case{0, 1.2f, false}, Case{0, 0.8f, true}, Case{1, 1.9f, true}, Case{1, 2.2f, false}, Case{4, 1.5f, true}}) {
        SCOPED_TRACE(fmt::format("island {} at {}", test.location, test.speed));
        Phone phone;
        LaunchInYard(phone, [test](App& app) {
            GameDataManager::CurrentLocationIndex = test.location;
            PutYard();
            Respawner respawner({{-10, 0, -10}});
            PlacedRival rival = PutRival(SkinType::Panda, {0, 0.5f, -20});
            rival.body.Object().Add<Drive>(World::Forward, test.speed);
            EXPECT_EQ(rival.steering.StuckDistance(), test.location == 0 ? 1 : 2);
            // The first check comes 1.1 s after the start; each failed one adds a push of 0.05 s, so the sixth
            // failed check in a row comes 6.35 s after the start.
            app.Run(6.2f);
            EXPECT_EQ(respawner.deaths, 0);
            EXPECT_EQ(app.RunUntil([&respawner] { return respawner.deaths > 0; }, 0.3f), test.dies);
            if (test.dies) {
                // Back on the ground at its new spot, and running again 0.1 s after.
                EXPECT_NEAR(rival.body.Object().Position().y, Content::YardGroundHeight + 0.5f, 0.1f);
                EXPECT_TRUE(rival.steering.IsDestroyed());
                EXPECT_EQ(app.sound.TimesStarted("ZK_Kill_Enemies"), 0);
                EXPECT_TRUE(app.haptics.played.empty());
                app.Run(0.15f);
                EXPECT_FALSE(rival.steering.IsDestroyed());
            }
        });
    }
}

TEST(EnemyController, RunsAFullLevelOnTheFirstIslandWithoutBeingKilledAsStuck) {
    for (int location : {0, 1}) {
        SCOPED_TRACE(location);
        Phone phone;
        LaunchInYard(phone, [location](App& app) {
            GameDataManager::CurrentLocationIndex = location;
            const LocationSettings& settings = GameDataManager::Locations[location];
            SceneObject& island = Instantiate(settings.LocationGameObject());
            const auto& points = island.Require<Location>().SpawnPoints();
            std::vector<Vector3> spots;
            for (const Ref<SceneObject>& point : points)
                spots.push_back(point->Position());
            Respawner respawner(spots);
            PlacedRival rival = PutRival(SkinType::Panda, spots[0] + Vector3(0, 0.5f, 0));
            Bounds roamed;
            for (int second = 0; second < GameDataManager::GAME_TIME; ++second) {
                app.Run(1);
                roamed.Include(rival.body.Object().Position());
            }
            EXPECT_EQ(respawner.deaths, 0);
            EXPECT_GT(roamed.Size().x + roamed.Size().z, 20) << "it roamed the island";
        });
    }
}

TEST(EnemyController, DiesWhenItsHeadTouchesASnakeAndOnlyThePlayersSnakeCountsAsAKill) {
    struct Case {
        SkinType target;
        bool credited;
    };
    for (const Case& test : {Case{SkinType::Snake, true}, Case{SkinType::Llama, false}}) {
        SCOPED_TRACE(test.credited ? "the player's body" : "a rival's body");
        Phone phone;
        UseKillChallenge(phone);
        LaunchInYard(phone, [test](App& app) {
            GameDataManager::CurrentLocationIndex = 2;
            Respawner respawner({{20, 0, 20}});
            // The body stretches across the rival's way along z = 3, from x = -4.8 to 0, and stands.
            PlacedSnake target = PutSnake(
                test.target, [](float d) { return Vector3(-8 + std::min(d, 8.0f), 0.5f, 3); }, 4);
            app.Step(1);
            for (int grow = 0; grow < 5; ++grow)
                target.body.AddBody();
            app.Run(2.5f);
            PlacedRival rival = PutRival(SkinType::Panda, {-2, 0.5f, -1});
            rival.body.Object().Add<Drive>(World::Forward, 3);
            app.Run(1.5f);
            EXPECT_EQ(respawner.deaths, 1);
            EXPECT_EQ(app.sound.TimesStarted("ZK_Kill_Enemies"), test.credited ? 1 : 0);
            EXPECT_EQ(std::count(app.haptics.played.begin(), app.haptics.played.end(), HapticPreset::MediumImpact),
                      test.credited ? 1 : 0);
            EXPECT_EQ(rival.steering.ChallengeCounter(), test.credited ? 1 : 0);
            rival.body.Object().Destroy();
            app.Step(1);
            EXPECT_EQ(KillsCredited(), test.credited ? 1 : 0);
        });
    }
}

TEST(EnemyController, CurlingOverItsOwnBodyCostsARivalNothing) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        GameDataManager::CurrentLocationIndex = 2;
        PutYard();
        Respawner respawner({{20, 0, 20}});
        PlacedRival rival = PutRival(SkinType::Panda, {0, 0.5f, 0});
        app.Step(1);
        Feed(rival.body, 21);
        // A circle about half a unit round, on which the head passes over the body again and again.
        rival.body.Object().Add<Drive>(World::Forward, 3, 1e9f, 360);
        app.Run(3);
        EXPECT_EQ(respawner.deaths, 0);
        EXPECT_EQ(rival.body.BodySegments().size(), 4u);
    });
}

TEST(EnemyController, HeadOnWithThePlayerOnlyTheRivalDiesAndTwoRivalsHeadOnBothDie) {
    Phone phone;
    UseKillChallenge(phone);
    LaunchInYard(phone, [](App& app) {
        GameDataManager::CurrentLocationIndex = 2;
        Respawner respawner({{20, 0, 20}, {-20, 0, 20}, {20, 0, -20}});
        PlacedSnake player = PutSnake(SkinType::Snake, Straight({0, 0.5f, -5}), 3);
        auto& contacts = player.body.Object().Add<PlayerContacts>();
        PlacedRival rival = PutRival(SkinType::Panda, {0, 0.5f, 5}, -World::Forward);
        rival.body.Object().Add<Drive>(-World::Forward, 3);
        app.Run(2);
        EXPECT_EQ(respawner.deaths, 1);
        EXPECT_EQ(contacts.livesLost, 0);
        EXPECT_EQ(rival.steering.ChallengeCounter(), 1);
        EXPECT_EQ(app.sound.TimesStarted("ZK_Kill_Enemies"), 1);

        // Two rivals meet head on, far from the player: each dies on the other's head, and nobody is credited.
        PlacedRival left = PutRival(SkinType::Llama, {-4, 0.5f, -30}, World::Right);
        PlacedRival right = PutRival(SkinType::Zebra, {4, 0.5f, -30}, -World::Right);
        left.body.Object().Add<Drive>(World::Right, 3);
        right.body.Object().Add<Drive>(-World::Right, 3);
        app.Run(2);
        EXPECT_EQ(respawner.deaths, 3);
        EXPECT_EQ(left.steering.ChallengeCounter() + right.steering.ChallengeCounter(), 0);
        EXPECT_EQ(app.sound.TimesStarted("ZK_Kill_Enemies"), 1);
    });
}

TEST(EnemyController, KillsReachTheChallengeWhenTheRivalsGo) {
    Phone phone;
    UseKillChallenge(phone);
    LaunchInYard(phone, [](App& app) {
        GameDataManager::CurrentLocationIndex = 2;
        PutYard();
        Respawner respawner({{20, 0, 20}});
        PlacedRival first = PutRival(SkinType::Panda, {-10, 0.5f, 0});
        PlacedRival second = PutRival(SkinType::Llama, {10, 0.5f, 0});
        app.Step(2);
        // The rainbow ball's kill through a bone waits for nothing, not even the tenth of a second after a respawn.
        first.steering.PlayerKillEnemy();
        first.steering.PlayerKillEnemy();
        second.steering.PlayerKillEnemy();
        EXPECT_EQ(respawner.deaths, 3);
        EXPECT_EQ(app.sound.TimesStarted("ZK_Kill_Enemies"), 3);
        EXPECT_EQ(KillsCredited(), 0) << "credited when the rivals go, not before";
        first.body.Object().Destroy();
        app.Step(1);
        EXPECT_EQ(KillsCredited(), 2);
        second.body.Object().Destroy();
        app.Step(1);
        EXPECT_EQ(KillsCredited(), 3);
    });
}

TEST(EnemyController, NameOverTheRivalIsShownAsWritten) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PutYard();
        PlacedRival rival = PutRival(SkinType::Panda, {0, 0.5f, 0}, World::Forward, "<color=#FF0000>Io");
        app.Step(2);
        const WorldLabel& label = rival.body.Object().Find("Percent Panel")->Require<WorldLabel>();
        EXPECT_EQ(label.Text(), "Lv1\n<color=#FF0000>Io");
        const auto glyphs = label.Layout().Glyphs();
        ASSERT_FALSE(glyphs.empty());
        for (const PlacedGlyph& glyph : glyphs)
            EXPECT_FALSE(glyph.color.has_value());
        // The name's line starts with the bracket itself: "Lv1" and the line break come before it.
        const auto first = std::find_if(glyphs.begin(), glyphs.end(), [](const PlacedGlyph& g) { return g.line == 1; });
        ASSERT_NE(first, glyphs.end());
        EXPECT_EQ(first->character, 4);
    });
}

} // namespace
} // namespace Zorvek::Tests
