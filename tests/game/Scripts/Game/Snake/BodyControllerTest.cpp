/*
 * Drives snakes along known paths and checks how the chain of bones follows the trail of points
 * left by the root. The trail's newest point is at the front, and the bones after the first move
 * between neighbouring points, with the tail on the last bone. The tests cover independence from
 * the frame rate, smooth motion, the sizes of the chain, the spacing rule for new points and
 * standing still while paused. Segments are added only after the first frames have run, once the
 * chain has been built.
 */
#include "game/Scripts/Game/Snake/BodyController.h"

#include "tests/game/Scripts/Game/Snake/SnakeYard.h"

namespace Zorvek::Tests {
namespace {

// In units a second, so a step of 1/60 s moves the head about 0.083 units.
constexpr float Speed = 5;

// Where every bone and the tail are after `seconds` of driving along the wave at `framesPerSecond`.
std::vector<Vector3> BonesAfter(App& app, int framesPerSecond, float seconds) {
    // The rate is set before the snake is placed, so its whole life runs at that rate.
    app.framesPerSecond = framesPerSecond;
    PlacedSnake snake = PutSnake(SkinType::Snake, Wave(), Speed);
    // Two physics steps either way.
    app.Run(1.0f / 30);
    // Growing to five segments gives 25 bones, and with the tail 26 places are returned, the tail
    // last.
    for (int grow = 0; grow < 4; ++grow)
        snake.body.AddBody();
    app.Run(seconds);
    std::vector<Vector3> places;
    for (const Ref<SceneObject>& bone : snake.body.Bones())
        places.push_back(bone->Position());
    places.push_back(snake.body.TailTransform()->Position());
    return places;
}

TEST(BodyController, BodyFollowsTheSamePathAtThirtyAndSixtyFramesASecond) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        const std::vector<Vector3> atSixty = BonesAfter(app, 60, 4);
        // Loading the scene again clears away the first snake, so the second run starts from the
        // same state.
        app.LoadScene(0);
        const std::vector<Vector3> atThirty = BonesAfter(app, 30, 4);
        ASSERT_EQ(atSixty.size(), atThirty.size());
        for (std::size_t index = 0; index < atSixty.size(); ++index)
            EXPECT_LT(Distance(atSixty[index], atThirty[index]), 1e-4f) << "bone " << index;
    });
}

TEST(BodyController, BonesGlideAlongTheTrailWithoutGapsOrJitter) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake snake = PutSnake(SkinType::Snake, Wave(), Speed);
        app.Step(1);
        for (int grow = 0; grow < 5; ++grow)
            snake.body.AddBody();
        // Long enough for the whole body to have left the point where it was made.
        app.Run(3);
        // The chain does not grow from here on, so this reference and the saved places keep
        // matching index by index.
        const auto& bones = snake.body.Bones();
        std::vector<Vector3> before;
        for (const Ref<SceneObject>& bone : bones)
            before.push_back(bone->Position());
        for (int frame = 0; frame < 60; ++frame) {
            app.Step(1);
            for (std::size_t index = 0; index < bones.size(); ++index) {
                const Vector3 now = bones[index]->Position();
                // Each bone moves on by about what the head did in a step, never in jumps or back.
                const float moved = Distance(before[index], now);
                // With a head step of about 0.083 units the limits are about 0.042 and 0.125: a
                // bone that stalls falls below, one that skips ahead goes above.
                EXPECT_GT(moved, Speed / 60 * 0.5f) << "bone " << index << " frame " << frame;
                EXPECT_LT(moved, Speed / 60 * 1.5f) << "bone " << index << " frame " << frame;
                before[index] = now;
            }
            for (std::size_t index = 1; index < bones.size(); ++index) {
                const float apart = Distance(bones[index - 1]->Position(), bones[index]->Position());
                // The first bone of a segment sits exactly on the last bone of the one before, for
                // example bone 5 on bone 4. Within a segment, neighbours are at most one trail
                // spacing apart.
                if (index % Body::BoneCount == 0)
                    EXPECT_EQ(apart, 0) << "segments " << index / Body::BoneCount << " and the one before part";
                else
                    EXPECT_LE(apart, BodyController::maxDistance + 1e-4f) << "bone " << index;
            }
            EXPECT_EQ(snake.body.TailTransform()->Position(), bones.back()->Position());
        }
        // The head stays within a step of the first bone, which sits on the root.
        EXPECT_EQ(bones.front()->Position(), snake.body.Object().Position());
        EXPECT_EQ(snake.body.HeadTransform()->Position(), snake.body.Object().Position());
    });
}

TEST(BodyController, ChainKeepsFiveBonesAndFourTrailPointsPerSegment) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        SnakeData record;
        record.Level = 9;
        PlacedSnake snake = PutSnake(SkinType::Snake, Straight());
        // The level was set to 9 beforehand to show that SetData writes through to the caller's
        // record and puts it back to 1.
        snake.body.SetData("Player", record, SkinOf(SkinType::Snake));
        EXPECT_EQ(record.Level, 1);
        EXPECT_EQ(record.SnakeName, "Player");
        app.Step(1);
        EXPECT_EQ(snake.body.BodySegments().size(), 1u);
        EXPECT_EQ(snake.body.Bones().size(), 5u);
        EXPECT_EQ(snake.body.Positions().size(), 5u);
        for (int grow = 0; grow < 3; ++grow)
            snake.body.AddBody();
        // Neighbouring segments share a trail point, so n segments have 5n bones but 4n + 1
        // points: 20 and 17 for four, 5 and 5 for one.
        EXPECT_EQ(snake.body.Bones().size(), 20u);
        EXPECT_EQ(snake.body.Positions().size(), 17u);
        EXPECT_EQ(snake.body.Directions().size(), 17u);
        EXPECT_EQ(snake.body.Object().Require<BodyController>().Skin()->SkinType(), SkinType::Snake);
    });
}

TEST(BodyController, TrailAddsAtMostOnePointAStepAndOnlyPastTheSpacing) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        // 0.2 units a step: exactly the spacing, which adds no point.
        const auto toTheSpacing = [](float distance) {
            return Vector3(0, 0.5f, std::min(distance, BodyController::maxDistance));
        };
        // At 12 units a second a 1/60 s step covers 0.2 units.
        PlacedSnake exact = PutSnake(SkinType::Snake, toTheSpacing, 12);
        // 0.5 units a step: one point, and the rest waits.
        PlacedSnake fast = PutSnake(SkinType::Panda, Straight({5, 0.5f, 0}), 30);
        // One physics step.
        app.Step(1);
        // The newest point is still the starting place, so a distance equal to the spacing adds
        // nothing. Bone 1 has by then gone the whole way to that point.
        EXPECT_EQ(exact.body.Positions().front(), Vector3(0, 0.5f, 0));
        EXPECT_NEAR(Distance(exact.body.Bones()[1]->Position(), exact.body.Positions()[0]), 0, 1e-5f);

        // The new point is laid one spacing on from the old, at z = 0.2, not at the root, which is
        // already at 0.5. The 0.3 left over is more than a spacing, yet no second point is added
        // in this step.
        const Vector3 newest = fast.body.Positions().front();
        EXPECT_NEAR(newest.z, 0.2f, 1e-5f);
        EXPECT_NEAR(Distance(fast.body.Object().Position(), newest), 0.3f, 1e-5f);
        // Clamped: each bone sits on the newer of its two points.
        for (int m = 1; m < Body::BoneCount; ++m)
            EXPECT_NEAR(Distance(fast.body.Bones()[m]->Position(), fast.body.Positions()[m - 1]), 0, 1e-5f);
        // The count stays at five, so the oldest point is dropped when a new one goes in.
        EXPECT_EQ(fast.body.Positions().size(), 5u);
    });
}

TEST(BodyController, NothingMovesWhileTheGameIsPaused) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake snake = PutSnake(SkinType::Snake, Straight(), Speed);
        app.Run(1);
        // Tail and trail are copied by value, so they can be compared exactly after the pause.
        const Vector3 tail = snake.body.TailTransform()->Position();
        const std::vector<Vector3> trail = snake.body.Positions();
        Time::SetScale(0);
        app.Run(1);
        EXPECT_EQ(snake.body.TailTransform()->Position(), tail);
        EXPECT_EQ(snake.body.Positions(), trail);
        // The time scale is static, so it is set back before the test ends.
        Time::SetScale(1);
    });
}

} // namespace
} // namespace Zorvek::Tests
