#include "game/Scripts/Game/Snake/PlayerController.h"

#include "content/Layers.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Events/UseBoostEvent.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"

namespace Zorvek::Tests {
namespace {

using Events::UseBoostEvent;

constexpr Vector2 Anchor{500, 800};

// A thin upright box on a layer, standing on the lawn.
void PutPost(Vector3 at, Vector3 size, Layer layer) {
    SceneObject& post = Scenes::Root().AddChild("Post", at);
    post.SetLayer(layer);
    post.Add<BoxCollider>(ColliderKind::Solid, size);
}

float HeadingOf(Vector3 forward) {
    return std::atan2(forward.x, forward.z) * 180 / Pi;
}

TEST(PlayerController, RunsStraightOnAtTheCruiseSpeedAndSprintsAtOneAndThreeQuartersOfIt) {
    struct Case {
        bool bonusLevel;
        int framesPerSecond;
        float cruise;
        float sprint;
    };
    for (const Case& test : {Case{false, 60, 4, 7}, Case{false, 30, 4, 7}, Case{true, 60, 5, 8.75f}}) {
        Phone phone;
        LaunchInYard(phone, [&test](App& app) {
            app.framesPerSecond = test.framesPerSecond;
            GameDataManager::BonusLevelSettings.Active = test.bonusLevel;
            // A sprint that needs nothing to drop.
            GameDataManager::CurrentBoost = &BoostOf(BoostType::SizeSave);
            // Dropped from above, it lands on the lawn at its riding height.
            PlacedPlayer player = PutPlayer({0, 3, 0});
            app.Step(1);
            const Vector3 start = player.Root().Position();
            EXPECT_NEAR(start.y, 0.5f, 1e-4f);
            app.Run(1);
            const Vector3 cruised = player.Root().Position();
            EXPECT_NEAR(Distance(start, cruised), test.cruise, 1e-3f)
                << test.framesPerSecond << " fps, bonus " << test.bonusLevel;
            EXPECT_NEAR(cruised.x, 0, 1e-4f);
            EXPECT_NEAR(player.Heading(), 0, 1e-3f);

            app.Press(Anchor, 0);
            app.Press(Anchor + Vector2(300, 0), 1);
            app.Step(1);
            EXPECT_TRUE(PlayerController::BoostIsActive);
            const Vector3 before = player.Root().Position();
            app.Run(1);
            EXPECT_NEAR(Distance(before, player.Root().Position()), test.sprint, 1e-3f)
                << test.framesPerSecond << " fps, bonus " << test.bonusLevel;
        });
    }
}

TEST(PlayerController, DragTurnsTheSnakeAtOnceButNoTighterThanItsSmoothing) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedPlayer player = PutPlayer();
        app.Press(Anchor);
        app.Step(2);
        SceneObject& arrow = *player.Root().Find("Direction Icon 1");
        // Exactly ten pixels is no drag yet.
        app.MoveTo(Anchor + Vector2(10, 0));
        app.Step(3);
        EXPECT_NEAR(player.Heading(), 0, 1e-4f);
        EXPECT_FALSE(arrow.IsShown());

        // A drag to the right, read in the frame it arrives, turns the snake in the very next step.
        app.MoveTo(Anchor + Vector2(100, 0));
        app.Step(1);
        EXPECT_NEAR(player.Heading(), 0, 1e-4f);
        app.Step(1);
        // One critically damped step over five steps' time from straight ahead toward the right: 3.75 degrees.
        EXPECT_NEAR(player.Heading(), 3.75f, 0.05f);
        EXPECT_TRUE(arrow.IsShown());

        float heading = player.Heading();
        float sharpest = 0;
        for (int step = 0; step < 30; ++step) {
            app.Step(1);
            const float now = player.Heading();
            sharpest = std::max(sharpest, now - heading);
            EXPECT_GE(now, heading - 1e-3f) << "the turn never goes back";
            EXPECT_LE(now, 90 + 1e-2f) << "nor past the drag";
            heading = now;
        }
        // About a right angle in a quarter of a second, never more than twelve degrees in a step.
        EXPECT_GT(sharpest, 11);
        EXPECT_LT(sharpest, 12);
        EXPECT_NEAR(heading, 90, 0.1f);
        // The arrow points along the drag.
        EXPECT_NEAR(HeadingOf(player.Root().Find("Direction Panel")->Forward()), 90, 0.1f);

        // The drag ends with the finger: the snake runs straight on.
        app.Release();
        app.Step(2);
        EXPECT_FALSE(arrow.IsShown());
        EXPECT_EQ(player.controller.Target(), Vector3(0));
        const float settled = player.Heading();
        app.Run(0.5f);
        EXPECT_NEAR(player.Heading(), settled, 0.1f);
    });
}

// Where the root goes under two scripted seconds of play at `framesPerSecond`: a drag up and to the right, one to
// the left, and the drag's end. Each touch comes `touchDelay` seconds after its
// time in the script. One place for every frame of a thirtieth of a second.
std::vector<Vector3> PlayTheScript(App& app, int framesPerSecond, float touchDelay) {
    app.framesPerSecond = framesPerSecond;
    PlacedPlayer player = PutPlayer({0, 0.5f, -8});
    const std::vector<std::pair<float, std::function<void()>>> script = {
        {0.2f, [&app] { app.Press(Anchor); }},
        {0.4f, [&app] { app.MoveTo(Anchor + Vector2(150, 50)); }},
        {1.3f, [&app] { app.MoveTo(Anchor + Vector2(-100, 120)); }},
        {1.6f, [&app] { app.Release(); }},
    };
    std::vector<Vector3> path;
    std::size_t next = 0;
    for (int tick = 0; tick < 120; ++tick) {
        const float now = static_cast<float>(tick) / 60;
        while (next < script.size() && script[next].first + touchDelay <= now + 1e-4f)
            script[next++].second();
        if (framesPerSecond == 60 || tick % 2 == 0)
            app.Step(1);
        if (tick % 2 == 1)
            path.push_back(player.Root().Position());
    }
    return path;
}

TEST(PlayerController, SameTouchesGiveTheSamePathAtThirtyAndSixtyFramesASecond) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        const std::vector<Vector3> atThirty = PlayTheScript(app, 30, 0);
        app.LoadScene(0);
        // A touch is read once a frame and steers from the next step on, which at thirty frames a second comes a
        // sixtieth later than at sixty. Heard that much later, the same touches steer step for step the same.
        const std::vector<Vector3> atSixty = PlayTheScript(app, 60, 1.0f / 60);
        ASSERT_EQ(atThirty.size(), atSixty.size());
        for (std::size_t frame = 0; frame < atThirty.size(); ++frame)
            EXPECT_LT(Distance(atThirty[frame], atSixty[frame]), 1e-4f) << "frame " << frame;
        app.LoadScene(0);
        // Heard on time, they differ by no more than that sixtieth makes.
        const std::vector<Vector3> onTime = PlayTheScript(app, 60, 0);
        EXPECT_LT(Distance(onTime.back(), atThirty.back()), 0.3f);
        // The script did steer.
        EXPECT_GT(atThirty.back().x, 1);
    });
}

TEST(PlayerController, SecondFingerTakesOverTheDragWhenTheFirstLifts) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedPlayer player = PutPlayer();
        app.Press(Anchor);
        app.Step(1);
        app.MoveTo(Anchor + Vector2(-150, 0));
        app.Run(0.3f);
        EXPECT_LT(player.Heading(), -45);
        app.Press({900, 300}, 1);
        app.Step(1);
        app.Release(0);
        app.Step(2);
        // Anchored where it is now: no drag, so the snake runs straight on.
        EXPECT_EQ(player.controller.Target(), Vector3(0));
        const float kept = player.Heading();
        app.MoveTo({905, 300}, 1);
        app.Run(0.3f);
        EXPECT_NEAR(player.Heading(), kept, 0.5f);
        // Past ten pixels it steers.
        app.MoveTo({900, 500}, 1);
        app.Run(0.5f);
        EXPECT_NEAR(player.Heading(), 0, 1);
    });
}

TEST(PlayerController, OnADesktopTheSprintKeyHeldFirstLeavesTheSteeringToTheMouse) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        GameDataManager::CurrentBoost = &BoostOf(BoostType::SizeSave);
        PlacedPlayer player = PutPlayer();
        app.device.Send(SecondFingerEvent{.isDown = true});
        app.Step(1);
        app.Press(Anchor);
        app.Step(1);
        app.MoveTo(Anchor + Vector2(200, 0));
        app.Run(0.5f);
        EXPECT_TRUE(PlayerController::BoostIsActive);
        EXPECT_NEAR(player.Heading(), 90, 1);
        app.device.Send(SecondFingerEvent{.isDown = false});
        app.Step(2);
        EXPECT_FALSE(PlayerController::BoostIsActive);
        EXPECT_EQ(player.controller.Target(), Vector3(200, 0, 0));
    });
}

TEST(PlayerController, SprintOnASecondFingerSpendsEatenFoodUntilNoneIsLeft) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        std::vector<bool> announced;
        PubSubManager::RegisterListener<UseBoostEvent>(
            [&announced](const UseBoostEvent& message) { announced.push_back(message.UseBoost); });
        PlacedPlayer player = PutPlayer({0, 0.5f, -10});
        app.Step(1);
        // Two fingers and nothing eaten: no sprint.
        app.Press(Anchor, 0);
        app.Press(Anchor + Vector2(300, 0), 1);
        app.Run(0.5f);
        EXPECT_FALSE(PlayerController::BoostIsActive);
        EXPECT_FLOAT_EQ(player.controller.MoveSpeed(), 4);
        EXPECT_TRUE(announced.empty());

        app.Release(1);
        app.Step(1);
        Feed(player.body, 8);
        ASSERT_EQ(player.body.BodySegments().size(), 2u);
        app.Press(Anchor + Vector2(300, 0), 1);
        app.Step(1);
        EXPECT_TRUE(PlayerController::BoostIsActive);
        EXPECT_FLOAT_EQ(player.controller.MoveSpeed(), 7);
        EXPECT_EQ(app.sound.TimesStarted("ZK_Wind"), 1);
        // One food every 0.2 s; the eighth goes at 1.6 s and takes the second segment with it.
        app.Run(1.5f);
        EXPECT_EQ(player.body.Foods().size(), 1u);
        EXPECT_TRUE(PlayerController::BoostIsActive);
        app.Run(0.15f);
        EXPECT_TRUE(player.body.Foods().empty());
        EXPECT_EQ(player.body.BodySegments().size(), 1u);
        app.Step(1);
        EXPECT_FALSE(PlayerController::BoostIsActive);
        EXPECT_FLOAT_EQ(player.controller.MoveSpeed(), 4);
        EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    });
}

TEST(PlayerController, FanOfRaysTurnsAwayFromWhatItMaySee) {
    struct Case {
        const char* what;
        Vector3 postAt;
        Vector3 postSize;
        Layer layer;
        BoostType boost;
        // Sign of the heading after a short while: +1 right, -1 left, 0 straight on.
        int turn;
    };
    const Case cases[] = {
        // Only the middle ray meets a thin post: the weight lies dead ahead, and the snake goes right.
        {"post ahead", {0, 0.5f, 1.5f}, {0.1f, 1, 0.1f}, Content::Layers::Wall, BoostType::None, +1},
        {"obstacle ahead", {0, 0.5f, 1.5f}, {0.1f, 1, 0.1f}, Content::Layers::Obstacle, BoostType::None, +1},
        // The rays on the right meet a wall: the snake goes left.
        {"wall on the right", {0.65f, 0.5f, 1.8f}, {1.1f, 1, 0.1f}, Content::Layers::Wall, BoostType::None, -1},
        // With the ghost head the fan sees walls alone.
        {"obstacle under the ghost",
         {0, 0.5f, 1.5f},
         {0.1f, 1, 0.1f},
         Content::Layers::Obstacle,
         BoostType::GhostPower,
         0},
        {"wall under the ghost", {0, 0.5f, 1.5f}, {0.1f, 1, 0.1f}, Content::Layers::Wall, BoostType::GhostPower, +1},
    };
    for (const Case& test : cases) {
        Phone phone;
        LaunchInYard(phone, [&test](App& app) {
            if (test.boost != BoostType::None)
                GameDataManager::CurrentBoost = &BoostOf(test.boost);
            PlacedPlayer player = PutPlayer();
            PutPost(test.postAt, test.postSize, test.layer);
            app.Step(10);
            const float heading = player.Heading();
            if (test.turn == 0)
                EXPECT_NEAR(heading, 0, 1e-3f) << test.what;
            else
                EXPECT_GT(heading * static_cast<float>(test.turn), 1) << test.what;
        });
    }
}

// The shore is a row of overlapping boxes. A snake that runs nose first into it has the rays on both its sides on
// the boxes beside the one it presses. With the finger dragged back it turns round and leaves: straight back, to the
// side it takes, and back to one side, to that side, whichever it turned to as it ran in.
TEST(PlayerController, NosedIntoTheShoreWithTheDragBackItTurnsRoundAndLeaves) {
    struct Case {
        const char* what;
        Vector2 drag;
        // The sign of where it ends up across the shore: +1 right, -1 left, 0 either.
        int side;
    };
    const Case cases[] = {
        {"straight back", {0, -150}, 0},
        {"back and to the left", {-140, -50}, -1},
        {"back and to the right", {140, -50}, +1},
    };
    for (const Case& test : cases) {
        Phone phone;
        LaunchInYard(phone, [&test](App& app) {
            PlacedPlayer player = PutPlayer();
            for (const float x : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f})
                PutPost({x, 0.5f, 2}, {1.3f, 1, 0.6f}, Content::Layers::Wall);
            app.Run(1);
            ASSERT_GT(player.Root().Position().z, 0.9f) << test.what << ": the snake runs up to the shore";
            app.Press(Anchor);
            app.Step(1);
            app.MoveTo(Anchor + test.drag);
            app.Run(2);
            const Vector3 at = player.Root().Position();
            EXPECT_LT(at.z, 0) << test.what << ": it has left the shore";
            if (test.side == 0) {
                EXPECT_LT(at.z, -3) << test.what;
            } else {
                EXPECT_GT(at.x * static_cast<float>(test.side), 3) << test.what;
            }
        });
    }
}

TEST(PlayerController, ProbeThatFindsNoGroundLogsAndHeadsForTheOrigin) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        app.ExpectError("Error?");
        // Beyond the lawn's edge, heading away from the middle.
        PlacedPlayer player = PutPlayer({50, 0.5f, 0}, World::Right);
        app.Run(0.5f);
        EXPECT_GE(app.TimesLogged("Error?"), 20);
        EXPECT_NEAR(Length(player.Root().Position()), Length(Vector3(50, 0.5f, 0)) - 2, 1e-2f);
    });
}

TEST(PlayerController, NothingMovesOrSprintsWhileTheGameIsPaused) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedPlayer player = PutPlayer();
        app.Step(1);
        GameStateManager::SetCurrentState(GameState::GamePause);
        const Vector3 paused = player.Root().Position();
        app.Press(Anchor);
        app.Press(Anchor + Vector2(300, 0), 1);
        app.Run(0.5f);
        EXPECT_EQ(player.Root().Position(), paused);
        EXPECT_FALSE(PlayerController::BoostIsActive);
        app.Release(0);
        app.Release(1);
        app.Step(1);
        GameStateManager::SetCurrentState(GameState::Game);
        app.Run(0.5f);
        EXPECT_NEAR(Distance(player.Root().Position(), paused), 2, 1e-3f);
    });
}

} // namespace
} // namespace Zorvek::Tests
