#include "engine/scene/Scenes.h"
#include "tests/engine/render/RenderScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Testing {
namespace {

struct Shape {
    float aspect;
    bool keepsDesignWidth;
};

class CameraShape : public RenderScene, public testing::WithParamInterface<Shape> {};

// At 9:16 the field of view is 40 degrees high; a taller screen keeps that width and a wider one that height.
TEST_P(CameraShape, KeepsTheDesignWidthOnTallerScreensAndTheHeightOnWiderOnes) {
    const Camera& camera = Look({}, World::Forward);
    const float halfHeight = std::tan(20 * Pi / 180);
    const float halfWidth = halfHeight * 9 / 16;
    const Matrix projection = camera.ProjectionMatrix(GetParam().aspect) * camera.ViewMatrix();
    const auto viewport = [&projection](Vector3 point) {
        const glm::vec4 clip = projection * glm::vec4(point, 1);
        return Vector2(clip.x / clip.w, clip.y / clip.w) * 0.5f + 0.5f;
    };
    if (GetParam().keepsDesignWidth)
        EXPECT_NEAR(viewport({halfWidth * 10, 0, 10}).x, 1, 1e-4f);
    else
        EXPECT_NEAR(viewport({0, halfHeight * 10, 10}).y, 1, 1e-4f);
    // Whatever the shape, forward is the middle, right is right and up is up.
    EXPECT_NEAR(viewport({0, 0, 10}).x, 0.5f, 1e-5f);
    EXPECT_GT(viewport({1, 0, 10}).x, 0.5f);
    EXPECT_GT(viewport({0, 1, 10}).y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Table, CameraShape,
                         testing::Values(Shape{9.0f / 16, true}, Shape{9.0f / 19.5f, true}, Shape{9.0f / 16, false},
                                         Shape{3.0f / 4, false}, Shape{16.0f / 9, false}));

// A camera that adds a tall screen's height above keeps the design's bottom edge, width and middle column; on the
// design's screen and on a wider one it sees what any camera sees.
TEST_F(RenderScene, ATallScreensHeightAddedAboveLeavesTheBottomOfTheViewInPlace) {
    Camera& camera = Look({}, World::Forward, {.tallScreenAddsAbove = true});
    const float halfHeight = std::tan(20 * Pi / 180);
    const float halfWidth = halfHeight * 9 / 16;
    const auto viewport = [&camera](float aspect, Vector3 point) {
        const glm::vec4 clip = camera.ProjectionMatrix(aspect) * camera.ViewMatrix() * glm::vec4(point, 1);
        return Vector2(clip.x / clip.w, clip.y / clip.w) * 0.5f + 0.5f;
    };
    const float tall = 9.0f / 21;
    EXPECT_NEAR(viewport(tall, {0, -halfHeight * 10, 10}).y, 0, 1e-4f) << "the design's bottom edge is the bottom";
    EXPECT_NEAR(viewport(tall, {halfWidth * 10, 0, 10}).x, 1, 1e-4f) << "the width is the design's";
    // The view is 21/16 of the design's height, all of it above the bottom edge.
    EXPECT_NEAR(viewport(tall, {0, halfHeight * 10 * (2 * 21.0f / 16 - 1), 10}).y, 1, 1e-4f);
    for (const float aspect : {9.0f / 16, 16.0f / 9}) {
        SCOPED_TRACE(aspect);
        EXPECT_NEAR(viewport(aspect, {0, 0, 10}).y, 0.5f, 1e-5f) << "nothing moves where the screen is not taller";
    }
}

TEST_F(RenderScene, MainIsTheFirstLiveCameraThatDrawsToTheScreen) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Look({}, World::Forward, {.drawsIntoPicture = true});
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = Look({}, World::Forward);
    Camera& second = Look({}, World::Forward);
    EXPECT_EQ(Camera::Main(), &first);
    first.Object().Hide();
    EXPECT_EQ(Camera::Main(), &second);
    second.Object().Destroy();
    SceneObject::DestroyDoomed();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderScene, EachSceneStartsInTheDefaultAmbientLight) {
    const Color dusk{0.2f, 0.1f, 0.3f};
    Scenes::SetBuildList({Template("Dusk", [dusk](SceneObject&) { AmbientLight::Current().sky = dusk; }),
                          Template("Plain", [](SceneObject&) {})});
    Scenes::Load(0);
    Scenes::SwitchIfRequested();
    EXPECT_EQ(AmbientLight::Current().sky, dusk);
    Scenes::Load(1);
    Scenes::SwitchIfRequested();
    EXPECT_EQ(AmbientLight::Current().sky, AmbientLight{}.sky);
}

} // namespace
} // namespace Engine::Testing
