#include "content/Layers.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Props/Obstacle.h"
#include "game/Scripts/Game/Snake/EnemyController.h"
#include "game/Scripts/Game/Snake/PlayerController.h"
#include "game/Scripts/Game/Special_Boosts/SpecialBoostMoveController.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

#include <map>

namespace Zorvek::Tests {
namespace {

// Every fruit the set-up made is still there, and lies on the island, flies, or sits in exactly one body.
void ExpectEveryFruitOnceSomewhere(std::size_t total) {
    const std::vector<Food*> foods = PickupsOnIsland<Food>();
    EXPECT_EQ(foods.size(), total) << "no fruit is lost";
    std::map<const Food*, int> holders;
    for (const Ref<SceneObject>& snake : LevelSetUp().SnakesTransforms()) {
        for (const Ref<Food>& food : snake->Require<BodyController>().Foods())
            ++holders[food.Get()];
    }
    for (const Food* food : foods) {
        const int held = holders[food];
        EXPECT_LE(held, 1) << "a fruit held twice over";
        EXPECT_EQ(food->Object().IsShown(), held == 0);
    }
}

int EatenByAll() {
    int eaten = 0;
    for (const Ref<SceneObject>& snake : LevelSetUp().SnakesTransforms())
        eaten += static_cast<int>(snake->Require<BodyController>().Foods().size());
    return eaten;
}

TEST(LevelRun, NoFruitIsLostOrHeldTwiceWhileSnakesEatDieAndComeBack) {
    Phone phone;
    phone.Launch([](App& app) {
        LoadLevel(app, 0);
        HoldPlayer();
        WaitForPickups(app);
        const std::size_t total = PickupsOnIsland<Food>().size();
        SceneObject& player = *LevelSetUp().SnakesTransforms().at(0);
        player.Add<CircleDrive>(Vector3(0, player.Position().y, 0), 9.0f, 5.0f);
        for (int check = 0; check < 12; ++check) {
            app.Run(0.5f);
            ExpectEveryFruitOnceSomewhere(total);
        }
        EXPECT_GT(PlayerBody().Foods().size(), 5u) << "the player ate along its way";

        // A rival full of fruit dies: what it held lies free again, and it comes back far from the player.
        SceneObject& rival = *LevelSetUp().SnakesTransforms().at(1);
        BodyController& rivalBody = rival.Require<BodyController>();
        int fed = 0;
        for (Food* food : PickupsOnIsland<Food>()) {
            if (fed < 9 && food->Object().IsShown() && !food->IsFlying()) {
                rivalBody.SetFood(*food, false);
                ++fed;
            }
        }
        ExpectEveryFruitOnceSomewhere(total);
        const int eatenBefore = EatenByAll();
        const int held = static_cast<int>(rivalBody.Foods().size());
        ASSERT_GE(held, fed);
        rivalBody.DestroySnake();
        EXPECT_EQ(EatenByAll(), eatenBefore - held);
        EXPECT_TRUE(rivalBody.Foods().empty());
        EXPECT_EQ(rivalBody.BodySegments().size(), 1u) << "whole again before the death returns";
        EXPECT_GT(Distance(Flattened(rival.Position()), Flattened(player.Position())), 15);
        EXPECT_LT(rival.Position().y, 2) << "set down on the ground";
        for (int check = 0; check < 6; ++check) {
            app.Run(0.5f);
            ExpectEveryFruitOnceSomewhere(total);
        }
    });
}

// The rig's place every thirtieth of a second for three seconds, once the player has circled long enough for the rig to
// have caught up from the spawn point.
std::vector<Vector3> FollowAt(App& app, int framesPerSecond) {
    // Both levels load at the same rate, so that both follow from the same start.
    app.framesPerSecond = 30;
    app.LoadScene(0);
    Random::Seed(5);
    LoadLevel(app, 0);
    app.framesPerSecond = framesPerSecond;
    SceneObject& player = *LevelSetUp().SnakesTransforms().at(0);
    player.Add<CircleDrive>(Vector3(0, player.Position().y, 0), 8.0f, 4.0f);
    app.Run(6);
    std::vector<Vector3> samples;
    for (int sample = 0; sample < 90; ++sample) {
        app.Step(framesPerSecond / 30);
        samples.push_back(LevelCamera().Object().Position());
        EXPECT_LT(Distance(Flattened(player.Position()), samples.back()), 3) << "the rig keeps up";
    }
    return samples;
}

TEST(GameCamera, FollowsThePlayerSmoothlyAndTheSameAtThirtyAndSixtyFramesASecond) {
    Phone phone;
    phone.Launch([](App& app) {
        const std::vector<Vector3> atSixty = FollowAt(app, 60);
        const std::vector<Vector3> atThirty = FollowAt(app, 30);
        ASSERT_EQ(atSixty.size(), atThirty.size());
        for (std::size_t index = 0; index < atSixty.size(); ++index)
            EXPECT_LT(Distance(atSixty[index], atThirty[index]), 1e-4f) << "sample " << index;
        // Round a steady circle the rig moves the same distance every sample: no stutter.
        for (std::size_t index = 2; index < atSixty.size(); ++index) {
            const float last = Distance(atSixty[index - 1], atSixty[index - 2]);
            const float now = Distance(atSixty[index], atSixty[index - 1]);
            EXPECT_NEAR(now, last, 0.02f * last) << "sample " << index;
            EXPECT_EQ(atSixty[index].y, 0);
        }
    });
}

TEST(GameCamera, KeepsToTheGroundPlaneAndHurriesWhileThePlayerSprints) {
    Phone phone;
    phone.Launch([](App& app) {
        LoadLevel(app, 0);
        // A rig right on its target has no lag and so no look-ahead: it stays.
        SceneObject& rig = Scenes::Root().AddChild("Rig", {3, 0, 2});
        CameraController& still = rig.Add<CameraController>(CameraController::Settings{.camera = rig.AddChild("Eye")});
        SceneObject& high = Scenes::Root().AddChild("Target", {3, 0, 2});
        still.SetTarget(high);
        app.Run(1);
        EXPECT_EQ(rig.Position(), Vector3(3, 0, 2));
        // A target high up is followed on the ground, a little ahead of it along its heading.
        high.SetPosition({3, 5, 2});
        app.Run(1);
        EXPECT_EQ(rig.Position().y, 0);
        EXPECT_NEAR(rig.Position().x, 3, 1e-4f);
        EXPECT_GT(rig.Position().z, 2);

        CameraController& camera = LevelCamera();
        camera.SetTarget(high);
        // The sprint flag is set by hand here, so the player's own steering, which would clear it, stands aside.
        HoldPlayer();
        // The same chase, calm and in a hurry: the first steps of the hurried one cover more ground.
        const auto chase = [&](bool sprint) {
            Snake::PlayerController::BoostIsActive = sprint;
            camera.Object().SetPosition({3, 0, 2});
            high.SetPosition({3, 5, 12});
            app.Step(10);
            return Distance(camera.Object().Position(), Vector3(3, 0, 2));
        };
        const float calm = chase(false);
        app.Run(3);
        EXPECT_GT(chase(true), calm * 1.5f);
        Snake::PlayerController::BoostIsActive = false;
    });
}

// On a level, an obstacle that stands between the camera and what it follows turns half see-through and comes back
// once the camera has moved on; the others stay solid.
TEST(GameCamera, AnObstacleFadesWhileItHidesWhatTheCameraFollows) {
    Phone phone;
    phone.Launch([](App& app) {
        LoadLevel(app, 0);
        HoldSnakes();
        const auto obstacles = Scenes::Root().Find("Obstacles")->Children();
        ASSERT_GE(obstacles.size(), 2u);
        SceneObject& hiding = *obstacles[0];
        // The obstacle farthest from it, well out of the camera's sight.
        SceneObject& other = **std::ranges::max_element(
            obstacles, {}, [&hiding](const auto& each) { return Distance(each->Position(), hiding.Position()); });
        const auto alpha = [](SceneObject& obstacle) { return obstacle.Require<MeshRenderer>().Material().color.a; };

        // Just beyond the obstacle as the camera looks, on the ground, where the obstacle hides it.
        const float reach = hiding.Require<CapsuleCollider>().Radius() * hiding.Scale().x;
        const Vector3 behind = hiding.Position() + World::Forward * (reach + 0.3f) + World::Up * 0.5f;
        SceneObject& target = Scenes::Root().AddChild("Target", behind);
        // The rig is set down there, not chased across the island.
        LevelCamera().SetTarget(target);
        LevelCamera().Object().SetPosition(Flattened(behind));
        app.Run(1);
        EXPECT_NEAR(alpha(hiding), Obstacle::FadedAlpha, 1e-3f);
        EXPECT_EQ(alpha(other), 1);

        target.SetPosition(hiding.Position() - World::Forward * 8.0f + World::Up * 0.5f);
        LevelCamera().Object().SetPosition(Flattened(target.Position()));
        app.Run(1);
        EXPECT_EQ(alpha(hiding), 1) << "solid again once the camera has moved on";
    });
}

// The camera looks down steeply, so that its line to the snake passes over a low obstacle beside the snake: one of
// each low kind, with the snake's head just clear of either side of it, stays solid.
TEST(GameCamera, ALowObstacleBesideTheSnakeStaysSolid) {
    struct Low {
        int island;
        const char* kind;
    };
    for (const Low low : {Low{0, "Rock"}, Low{6, "Sandstone"}, Low{11, "Ice Block"}}) {
        SCOPED_TRACE(low.kind);
        Phone phone;
        phone.Launch([low](App& app) {
            LoadLevel(app, low.island);
            HoldSnakes();
            const auto obstacles = Scenes::Root().Find("Obstacles")->Children();
            const auto found =
                std::ranges::find(obstacles, std::string(low.kind), [](const auto& each) { return each->Name(); });
            ASSERT_NE(found, obstacles.end());
            SceneObject& obstacle = **found;
            // How far the model reaches from its middle along a way on the ground, however it is turned.
            const Bounds bounds = obstacle.Require<MeshRenderer>().Mesh()->bounds;
            const auto extent = [&](Vector3 way) {
                float farthest = 0;
                for (const float x : {bounds.min.x, bounds.max.x}) {
                    for (const float z : {bounds.min.z, bounds.max.z}) {
                        const Vector3 corner = obstacle.Rotation() * (Vector3(x, 0, z) * obstacle.Scale());
                        farthest = std::max(farthest, glm::dot(corner, way));
                    }
                }
                return farthest;
            };
            SceneObject& target = Scenes::Root().AddChild("Target");
            for (const Vector3 side : {World::Right, -World::Right}) {
                // Half a unit clear of the model: a head's width and a little more.
                target.SetPosition(obstacle.Position() + side * (extent(side) + 0.5f) + World::Up * 0.5f);
                LevelCamera().SetTarget(target);
                LevelCamera().Object().SetPosition(Flattened(target.Position()));
                app.Run(1);
                EXPECT_EQ(obstacle.Require<MeshRenderer>().Material().color.a, 1) << "on the side " << side.x;
            }
        });
    }
}

// A fade trigger follows its model's shape: every corner of the model lies within one of its boxes, so no part that
// hides the snake is left solid, and a palm's and a pine's boxes fill well under their bounds, which hold the air
// beneath a crown and beside a tip where the camera's sight hides nothing.
TEST(GameCamera, AnObstaclesFadeTriggerHoldsItsModelAndLittleAir) {
    struct Kind {
        int island;
        const char* name;
        float mostOfTheBounds;
    };
    for (const Kind kind : {Kind{0, "Palm", 0.6f}, Kind{11, "Pine", 0.7f}, Kind{0, "Rock", 1}}) {
        SCOPED_TRACE(kind.name);
        Phone phone;
        phone.Launch([kind](App& app) {
            LoadLevel(app, kind.island);
            const auto obstacles = Scenes::Root().Find("Obstacles")->Children();
            const auto found =
                std::ranges::find(obstacles, std::string(kind.name), [](const auto& each) { return each->Name(); });
            ASSERT_NE(found, obstacles.end());
            const Mesh& model = *(*found)->Require<MeshRenderer>().Mesh();
            SceneObject& fade = *(*found)->Find("Fade");
            std::vector<Bounds> boxes;
            float filled = 0;
            for (const auto& component : fade.Components()) {
                if (const auto* box = dynamic_cast<const BoxCollider*>(component.get())) {
                    boxes.push_back({box->Center() - box->Size() / 2.0f, box->Center() + box->Size() / 2.0f});
                    filled += box->Size().x * box->Size().y * box->Size().z;
                }
            }
            ASSERT_FALSE(boxes.empty());
            constexpr float Slack = 1e-4f;
            int outside = 0;
            for (const Vertex& vertex : model.vertices) {
                const Vector3 at = vertex.position;
                if (at.y < 0)
                    continue;
                outside += std::ranges::none_of(boxes, [at](const Bounds& box) {
                    return glm::all(glm::greaterThanEqual(at, box.min - Slack)) &&
                           glm::all(glm::lessThanEqual(at, box.max + Slack));
                });
            }
            EXPECT_EQ(outside, 0) << "corners of the model outside its trigger";
            const Vector3 bounds = model.bounds.Size();
            const float whole = bounds.x * model.bounds.max.y * bounds.z;
            EXPECT_LE(filled, whole * kind.mostOfTheBounds + Slack) << filled / whole << " of the bounds";
        });
    }
}

// The crown of a palm leans far out past its trunk, and the rig looks ahead of the snake rather than at it: a crown
// between the camera and the player's head fades whichever way the palm leans and however far the camera has stepped
// back, and one that stands clear of the sight stays solid.
TEST(GameCamera, APalmsCrownOverThePlayersHeadFadesWhicheverWayItLeans) {
    Phone phone;
    phone.Launch([](App& app) {
        LoadLevel(app, 0);
        HoldSnakes();
        app.Run(1);
        const auto obstacles = Scenes::Root().Find("Obstacles")->Children();
        const auto found =
            std::ranges::find(obstacles, std::string("Palm"), [](const auto& each) { return each->Name(); });
        ASSERT_NE(found, obstacles.end());
        SceneObject& palm = **found;
        const SceneObject& player = *LevelSetUp().SnakesTransforms().at(0);
        SceneObject& eye = LevelCamera().Camera();
        const float scale = palm.LocalScale().x;
        const float ground = palm.Position().y;
        // Where the line from the camera to the head crosses the height of the crown's fronds.
        const auto crossing = [&] {
            constexpr float FrondHeight = 3.3f;
            const Vector3 from = eye.Position();
            const Vector3 head = player.Position();
            return from + (head - from) * ((from.y - ground - FrondHeight * scale) / (from.y - head.y));
        };
        // The palm turned so, with the point of its crown that far out from the trunk at `at`.
        const auto standPalm = [&](float degrees, float out, Vector3 at) {
            palm.SetRotation(AngleAxis(degrees, World::Up));
            const Vector3 lean = palm.Rotation() * Vector3(out * scale, 0, 0);
            palm.SetPosition(Vector3(at.x - lean.x, ground, at.z - lean.z));
            Physics::SyncTransforms();
            app.Run(0.5f);
            return palm.Require<MeshRenderer>().Material().color.a;
        };
        // The crown's middle, and the outer half of a frond.
        for (const float out : {0.9f, 1.6f}) {
            for (int turn = 0; turn < 8; ++turn) {
                EXPECT_NEAR(standPalm(45.0f * turn, out, crossing()), Obstacle::FadedAlpha, 1e-3f)
                    << "leaning " << 45 * turn << " degrees, " << out << " out";
            }
        }
        // Far to the side of the snake, so that the crown stands well clear of the line to it.
        const Vector3 aside = eye.Rotation() * World::Right * 5.0f;
        EXPECT_EQ(standPalm(90, 0.9f, crossing() + aside), 1);

        // A long snake has stepped the camera back a good way.
        eye.SetLocalPosition(eye.LocalPosition() - eye.LocalRotation() * World::Forward * 6.0f);
        app.Run(0.2f);
        EXPECT_NEAR(standPalm(180, 1.6f, crossing()), Obstacle::FadedAlpha, 1e-3f) << "with the camera stepped back";
    });
}

TEST(GameCamera, GrowStepsAddUpAndAResetBringsTheCameraHome) {
    using Events::MoveCameraAwayEvent;
    Phone phone;
    phone.Launch([](App& app) {
        LoadLevel(app, 0);
        // Once the player's first segment has stepped the camera back, the player leaves the bus to the test.
        app.Run(1.1f);
        LevelSetUp().SnakesTransforms()[0]->Hide();
        SceneObject& eye = LevelCamera().Camera();
        const Vector3 home = eye.LocalPosition();
        const Vector3 forward = eye.LocalRotation() * World::Forward;
        for (int grow = 0; grow < 3; ++grow) {
            PubSubManager::Publish(MoveCameraAwayEvent{.CanMoveAway = true});
            app.Run(0.1f);
        }
        app.Run(1);
        EXPECT_LT(Distance(eye.LocalPosition(), home - forward * 0.3f), 1e-4f) << "three overlapping steps back";
        PubSubManager::Publish(MoveCameraAwayEvent{.CanMoveAway = false});
        app.Run(1.1f);
        EXPECT_LT(Distance(eye.LocalPosition(), home - forward * 0.2f), 1e-4f);

        PubSubManager::Publish(MoveCameraAwayEvent{.CanMoveAway = true});
        app.Run(0.3f);
        PubSubManager::Publish(Events::ResetCameraEvent{});
        EXPECT_TRUE(LevelCamera().CameraIsResetting());
        app.Run(0.5f);
        PubSubManager::Publish(MoveCameraAwayEvent{.CanMoveAway = true});
        app.Run(0.6f);
        EXPECT_FALSE(LevelCamera().CameraIsResetting());
        // Where the scene put it, before the player's first segment stepped it back.
        const Vector3 start = home + forward * 0.1f;
        EXPECT_LT(Distance(eye.LocalPosition(), start), 1e-4f) << "home, with no step left over";
        app.Run(1);
        EXPECT_LT(Distance(eye.LocalPosition(), start), 1e-4f);
    });
}

} // namespace
} // namespace Zorvek::Tests

namespace Zorvek::Tests {
namespace {

using Special_Boosts::SpecialBoostMoveController;

std::vector<SpecialBoostMoveController*> SpecialBoostsOnIsland() {
    std::vector<SpecialBoostMoveController*> found;
    for (const auto& child : Scenes::Root().Children()) {
        auto* boost = child->Get<SpecialBoostMoveController>();
        if (boost && !child->IsDoomed())
            found.push_back(boost);
    }
    return found;
}

// The first frame of a level on a snowy island already shows flakes all over the picture, down to the ground, not a
// fall that begins at the top.
TEST(LevelRun, SnowIsFallingAcrossTheWholeViewFromTheFirstFrame) {
    static constexpr int FirstSnowyIsland = 10;
    static constexpr int Islands = 15;
    // The picture in a grid of three by three: each cell shows this many flakes or more.
    static constexpr int Grid = 3;
    static constexpr int LeastInACell = 5;
    // Within this height of the ground a flake is about to land.
    static constexpr float NearTheGround = 3;
    Phone phone;
    phone.Launch([](App& app) {
        for (int island = FirstSnowyIsland; island < Islands; ++island) {
            SCOPED_TRACE(island);
            LoadLevel(app, island);
            const ParticleSystem& snowfall = LevelSetUp().Object().Find("Snow")->Require<ParticleSystem>();
            std::vector<ParticleSystem::Drawn> flakes;
            snowfall.AppendDrawn(flakes);
            const Camera& camera = *Camera::Main();
            int cells[Grid][Grid] = {};
            int landing = 0;
            for (const ParticleSystem::Drawn& flake : flakes) {
                const Vector3 at = camera.WorldToViewport(flake.position);
                if (at.z <= 0 || at.x < 0 || at.x >= 1 || at.y < 0 || at.y >= 1)
                    continue;
                ++cells[static_cast<int>(at.x * Grid)][static_cast<int>(at.y * Grid)];
                landing += flake.position.y < LevelSetUp().Object().Position().y + NearTheGround ? 1 : 0;
            }
            for (int column = 0; column < Grid; ++column) {
                for (int row = 0; row < Grid; ++row)
                    EXPECT_GE(cells[column][row], LeastInACell) << "few flakes in cell " << column << ", " << row;
            }
            EXPECT_GE(landing, LeastInACell) << "none of the flakes in view is near the ground yet";
        }
    });
}

TEST(LevelRun, ASpecialBoostComesTwentySecondsAfterTheLastOneIsGone) {
    Phone phone;
    phone.Launch([](App& app) {
        LoadLevel(app, 0);
        // Only the player takes boosts; held still, it leaves each one to run out its life.
        LevelSetUp().SnakesTransforms().at(0)->Require<PlayerController>().SetEnabled(false);
        app.Run(19.9f);
        EXPECT_FALSE(GameDataManager::SpecialBoostIsActive);
        EXPECT_TRUE(SpecialBoostsOnIsland().empty());
        app.Run(0.2f);
        ASSERT_TRUE(GameDataManager::SpecialBoostIsActive);
        const std::vector<SpecialBoostMoveController*> boosts = SpecialBoostsOnIsland();
        ASSERT_EQ(boosts.size(), 1u);
        const Vector3 at = boosts[0]->Object().Position();
        const auto ground = Physics::Raycast(at + World::Up * 5.0f, -World::Up, 10, {Content::Layers::Ground});
        ASSERT_TRUE(ground) << "placed over the island";
        EXPECT_NEAR(at.y, ground->point.y + SpecialBoostMoveController::OffsetY, 0.2f);
        EXPECT_GT(InitializationManager::CurrentSpecialBoostTime, 0);

        // While it wanders the island, no other comes; once it has run out, the next one 20 s later.
        app.Run(25);
        EXPECT_EQ(SpecialBoostsOnIsland().size(), 1u);
        ASSERT_TRUE(app.RunUntil([] { return !GameDataManager::SpecialBoostIsActive; }, 10));
        EXPECT_TRUE(SpecialBoostsOnIsland().empty());
        app.Run(19.8f);
        EXPECT_TRUE(SpecialBoostsOnIsland().empty());
        app.Run(0.4f);
        EXPECT_EQ(SpecialBoostsOnIsland().size(), 1u);
    });
}

TEST(LevelRun, GrownSnakesBringWavesOfATenthMoreFruitEveryFiveSeconds) {
    Phone phone;
    phone.Launch([](App& app) {
        LoadLevel(app, 0);
        HoldPlayer();
        WaitForPickups(app);
        int perWave = 0;
        for (const FoodsSettingsForLocation& entry : GameDataManager::Locations[0].FoodsSettingsForLocation())
            perWave += entry.FoodCount() / 10;
        ASSERT_GT(perWave, 0);
        const auto count = [] { return static_cast<int>(PickupsOnIsland<Food>().size()); };
        const int before = count();
        app.Run(6);
        EXPECT_EQ(count(), before) << "not while the levels add up to 20 or less";

        // The levels add up to 21.
        const auto& records = LevelSetUp().SnakesData();
        int sum = 0;
        for (const Ref<SnakeData>& record : records)
            sum += record->Level;
        records[0]->Level += 21 - sum;
        app.Run(4.9f);
        EXPECT_EQ(count(), before);
        app.Run(1.5f);
        EXPECT_EQ(count(), before + perWave);
        app.Run(5);
        EXPECT_EQ(count(), before + 2 * perWave);
    });
}

} // namespace
} // namespace Zorvek::Tests
