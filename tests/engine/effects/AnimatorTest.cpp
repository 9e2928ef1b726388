/*
 * Plays the clips of a small model, written to a temporary folder, and reads the pose back from
 * its scene objects. Models::Attach gives the head its Animator, and whole frames then move the
 * clip on, so expected poses follow from the keys in the recipe. The time scale is shared by all
 * tests and is put back to 1.
 */
#include "engine/effects/Animator.h"

#include "engine/models/Models.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/FrameLoop.h"
#include "tests/engine/device/FakeDevice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace Engine {
namespace {

// A head with a jaw that snaps once and legs that paddle: the clips of a snake with legs.
constexpr const char* HeadRecipe = R"({
    "shapes": [
        {"kind": "ellipsoid", "size": [1, 1, 1], "color": "#3C9BF5"},
        {"kind": "box", "at": [0, -0.5, 0.5], "size": [0.8, 0.1, 0.6], "part": "Jaw"},
        {"kind": "box", "at": [0.6, -0.6, 0], "size": [0.2, 0.4, 0.2], "part": "Legs"}
    ],
    "parts": {"Jaw": {"pivot": [0, -0.5, 0.2]}, "Legs": {"pivot": [0.6, -0.4, 0]}},
    "clips": [
        {"name": "idle", "length": 2, "loops": true,
         "tracks": [{"scale": [[0, [1, 1, 1]], [1, [1, 1.1, 1]], [2, [1, 1, 1]]]}]},
        {"name": "isEating", "length": 0.4,
         "tracks": [{"part": "Jaw", "rotation": [[0, [0, 0, 0]], [0.2, [30, 0, 0]], [0.4, [0, 0, 0]]]},
                    {"part": "Jaw", "color": [[0, "#FFFFFF"], [0.4, "#FF0000"]]}]},
        {"name": "isRun", "length": 0.5, "loops": true,
         "tracks": [{"part": "Legs", "position": [[0, [0.6, -0.4, 0]], [0.25, [0.6, -0.4, 0.3]], [0.5, [0.6, -0.4, 0]]]}]}
    ],
    "startClip": "idle"
})";

// The device is declared before the scene, so the scene is destroyed first and has a current
// device to the end.
class AnimatorTest : public Testing::CoreTest {
protected:
    AnimatorTest() {
        // The process id keeps test processes that run side by side out of each other's folder.
        device.resources = std::filesystem::temp_directory_path() / ("animator-" + std::to_string(getpid()));
        std::filesystem::create_directories(device.resources / "Models");
        // The unnamed stream closes at the end of the statement, so the recipe is on disk before a
        // test loads it.
        std::ofstream(device.resources / "Models/Head.json") << HeadRecipe;
    }
    ~AnimatorTest() override {
        std::filesystem::remove_all(device.resources);
        Time::SetScale(1);
    }

    // Whole frames of a sixtieth of a second.
    static void RunFor(float seconds) {
        // Rounded, not cut, so that a product a hair below a whole number loses no frame: 0.25 s
        // gives 15.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60)); ++frame)
            Testing::RunFrame();
    }

    Testing::FakeDevice device;
    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("Scene");
};

// A positive turn about right dips forward, hence the minus: at 30 degrees forward is (0, -0.5,
// 0.87), and atan2(0.5, 0.87) gives 30 again.
float AngleAboutRight(const SceneObject& object) {
    const Vector3 forward = object.LocalRotation() * World::Forward;
    return std::atan2(-forward.y, forward.z) * 180 / Pi;
}

TEST_F(AnimatorTest, AModelWithClipsPlaysItsStartClipAndATriggerPlaysAClipOnceThenGoesBack) {
    SceneObject& head = root->AddChild("Head");
    Models::Attach(head, "Models/Head");
    auto* animator = head.Get<Animator>();
    ASSERT_NE(animator, nullptr);
    SceneObject& jaw = *head.Find("Jaw");
    EXPECT_EQ(animator->Playing(), "idle");

    RunFor(1);
    EXPECT_NEAR(head.LocalScale().y, 1.1f, 0.01f) << "a looping clip at its middle key";
    RunFor(1.5f);
    // 2.5 s into a clip of 2 s is 0.5 s, halfway from 1 to 1.1.
    EXPECT_NEAR(head.LocalScale().y, 1.05f, 0.01f) << "round again";

    animator->SetTrigger("isEating");
    EXPECT_EQ(animator->Playing(), "isEating");
    RunFor(0.1f);
    EXPECT_NEAR(AngleAboutRight(jaw), 15, 0.5f);
    RunFor(0.1f);
    EXPECT_NEAR(AngleAboutRight(jaw), 30, 0.5f);
    // 0.2 s of the 0.4 s from white to red: green has fallen to a half.
    const Color halfway = jaw.Get<MeshRenderer>()->Material().color;
    EXPECT_NEAR(halfway.g, 0.5f, 0.02f);
    EXPECT_EQ(head.Get<MeshRenderer>()->Material().color, Colors::White) << "a tinted part has its own material";
    // 0.45 s in all, past the clip's 0.4 s.
    RunFor(0.25f);
    EXPECT_EQ(animator->Playing(), "idle") << "a clip that plays once hands back to the start clip";
    EXPECT_NEAR(AngleAboutRight(jaw), 0, 0.5f);

    animator->SetTrigger("noSuchClip");
    EXPECT_EQ(animator->Playing(), "idle");
}

TEST_F(AnimatorTest, SpeedScalesTheClipAndTheTimeScaleHoldsIt) {
    SceneObject& head = root->AddChild("Head");
    Models::Attach(head, "Models/Head");
    Animator& animator = *head.Get<Animator>();
    SceneObject& legs = *head.Find("Legs");
    animator.SetTrigger("isRun");
    animator.SetFloat("speed", 2.25f);
    EXPECT_EQ(animator.GetFloat("speed"), 2.25f);

    RunFor(0.1f);
    EXPECT_NEAR(animator.ClipTime(), 0.225f, 0.005f);
    // 0.1 s at speed 2.25 is 0.225 s of the clip, nine tenths of the way to the key at 0.25 s: 0.9
    // x 0.3 = 0.27.
    EXPECT_NEAR(legs.LocalPosition().z, 0.27f, 0.01f);
    RunFor(0.2f);
    EXPECT_NEAR(animator.ClipTime(), 0.675f - 0.5f, 0.005f) << "a looping clip wraps round";

    // Frames still run at scale 0, but the clip must stay at 0.175 s.
    Time::SetScale(0);
    RunFor(0.5f);
    EXPECT_NEAR(animator.ClipTime(), 0.175f, 0.005f);
    Time::SetScale(1);

    // Stopping leaves the legs in the pose they had, with no return to the start clip.
    animator.Stop();
    const Vector3 held = legs.LocalPosition();
    RunFor(0.2f);
    EXPECT_EQ(animator.Playing(), "");
    EXPECT_EQ(legs.LocalPosition(), held);
}

} // namespace
} // namespace Engine
