// The small behaviours that islands carry: the sun that spares weak phones its shadows, obstacles that fade for the
// camera, and floes that bob.
#include "content/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/Scripts/Game/Props/FloatingIceFloe.h"
#include "game/Scripts/Game/Props/LightController.h"
#include "game/Scripts/Game/Props/Obstacle.h"
#include "tests/engine/FrameLoop.h"
#include "tests/support/TestDevice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zorvek::Tests {
namespace {

using namespace Scripts::Game;
namespace Layers = Content::Layers;

class ScenePropsTest : public Testing::CoreTest {
protected:
    ScenePropsTest() {
        Device::SetCurrent(&device);
        Time::SetScale(1);
        // The camera's trigger and the fade trigger sit on these two layers, and the obstacle
        // tests depend on the two being allowed to meet.
        Physics::LetLayersMeet(Layers::ObstacleFade, {Layers::CameraTrigger});
    }
    // The destructor's body runs before the members are destroyed, so the current device is
    // cleared while the object it points to still exists.
    ~ScenePropsTest() override { Device::SetCurrent(nullptr); }

    static void RunFor(float seconds) {
        // Rounds to the nearest frame at 60 a second, so 0.3 s is 18 frames even if the product
        // comes out slightly below. A time that is no whole number of frames is off by up to half
        // a frame.
        for (int frame = static_cast<int>(std::lround(seconds * 60)); frame > 0; --frame)
            Testing::RunFrame();
    }

    TestDevice device;
    SceneObject root{"Root"};
};

TEST_F(ScenePropsTest, ShadowsStayOnFrom1500Megabytes) {
    // 1499 and 1500 are the two sides of the limit, which itself still gets shadows.
    const struct {
        int megabytes;
        bool castsShadows;
    } cases[] = {{1499, false}, {1500, true}, {512, false}, {4096, true}};
    for (const auto& test : cases) {
        // Must be set before the sun is built: the shadows are checked straight after BuildChild,
        // with no frame run in between.
        device.memoryMegabytes = test.megabytes;
        Light* sun = nullptr;
        SceneObject& object = root.BuildChild("Sun", [&sun](SceneObject& built) {
            // The light is handed to the controller inside the build function, so it is in place
            // by the time the new object is finished.
            sun = &built.Add<Light>();
            built.Add<LightController>().lightShadow = *sun;
        });
        EXPECT_EQ(sun->castsShadows, test.castsShadows) << test.megabytes << " MB";
        // Each case builds a sun of its own, and the frame that follows lets the old one go first.
        object.Destroy();
        Testing::RunFrame();
    }
}

// An obstacle at the origin with its fade trigger, and a camera that can fly into it.
class ObstacleTest : public ScenePropsTest {
protected:
    ObstacleTest() {
        SceneObject& rock = root.AddChild("Rock");
        rock.SetLayer(Layers::Obstacle);
        renderer = &rock.Add<MeshRenderer>(std::make_shared<Mesh>());
        SceneObject& fade = rock.AddChild("Fade");
        fade.SetLayer(Layers::ObstacleFade);
        fade.Add<BoxCollider>(ColliderKind::Trigger, Vector3(3, 3, 3));
        // The behaviour sits on the child with the trigger and fades the renderer of the rock
        // above it.
        fade.Add<Obstacle>().meshRenderer = *renderer;

        camera = &root.AddChild("Camera", Outside);
        camera->SetLayer(Layers::CameraTrigger);
        camera->Add<RigidBody>();
        camera->Add<SphereCollider>(ColliderKind::Trigger, 0.5f);
        camera->SetTag("Camera");
    }

    float Alpha() const { return renderer->Material().color.a; }

    static constexpr Vector3 Outside{0, 0, 10};
    MeshRenderer* renderer = nullptr;
    SceneObject* camera = nullptr;
};

TEST_F(ObstacleTest, OnlyTheCameraFadesAnObstacle) {
    const struct {
        std::string_view tag;
        float alpha;
    } cases[] = {{"Camera", 0.5f}, {"Player", 1}, {"", 1}, {"camera", 1}};
    // The same camera flies in each time and only its tag changes, while it is still outside. The
    // match is exact, so "camera" in lower case leaves the rock opaque.
    for (const auto& test : cases) {
        camera->SetTag(test.tag);
        camera->SetPosition({});
        RunFor(0.3f);
        EXPECT_FLOAT_EQ(Alpha(), test.alpha) << '"' << test.tag << '"';
        camera->SetPosition(Outside);
        RunFor(0.3f);
        EXPECT_FLOAT_EQ(Alpha(), 1) << '"' << test.tag << "\" has left";
    }
}

TEST_F(ObstacleTest, LeavingDuringTheFadeTurnsBackFromTheAlphaReached) {
    camera->SetPosition({});
    // Six frames, which is too short for the whole fade. The two assertions below make sure that
    // the alpha is caught between 0.5 and 1, as otherwise there would be no fade to turn back.
    RunFor(0.1f);
    const float reached = Alpha();
    ASSERT_GT(reached, 0.5f);
    ASSERT_LT(reached, 1);

    camera->SetPosition(Outside);
    float last = reached;
    for (int frame = 0; frame < 6; ++frame) {
        Testing::RunFrame();
        // A rising alpha shows that the fade to 0.5 was dropped, and staying below 1 shows that
        // the rock does not jump back to opaque.
        EXPECT_GE(Alpha(), last - 1e-4f) << "frame " << frame << " after leaving";
        EXPECT_LT(Alpha(), 1) << "frame " << frame << " after leaving";
        last = Alpha();
    }
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(ScenePropsTest, FloesBobHalfAUnitOverTheirOwnDrawnTimes) {
    constexpr float Top = 0.25f;
    // Seeding, drawing and seeding again foretells what the floe will draw. The two draws must
    // stay in the order in which the floe makes them, duration before delay, and nothing else may
    // draw between the second seeding and the floe.
    Random::Seed(42);
    const float seconds = Random::Range(FloatingIceFloe::ShortestBob, FloatingIceFloe::LongestBob);
    const float delay = Random::Range(0.0f, FloatingIceFloe::LongestDelay);
    Random::Seed(42);
    SceneObject& floe = root.AddChild("Floe", {3, Top, 4});
    floe.Add<FloatingIceFloe>();
    // The next floe draws times of its own.
    SceneObject& other = root.AddChild("Floe", {0, Top, 0});
    other.Add<FloatingIceFloe>();

    // Stops just short of the end of the delay. The next run makes up the 0.05 s and adds one
    // whole way down, so it ends at the lowest point.
    RunFor(delay - 0.05f);
    EXPECT_NEAR(floe.Position().y, Top, 1e-3) << "still waiting";
    RunFor(0.05f + seconds);
    EXPECT_NEAR(floe.Position().y, Top - FloatingIceFloe::BobDepth, 0.01) << "at the bottom of its bob";
    RunFor(seconds);
    EXPECT_NEAR(floe.Position().y, Top, 0.01) << "back up";
    RunFor(seconds);
    EXPECT_NEAR(floe.Position().y, Top - FloatingIceFloe::BobDepth, 0.01) << "and down again";
    // Bobbing must leave the sideways position alone.
    EXPECT_FLOAT_EQ(floe.Position().x, 3);
    EXPECT_NE(other.Position().y, floe.Position().y) << "two floes in step";
}

} // namespace
} // namespace Zorvek::Tests
