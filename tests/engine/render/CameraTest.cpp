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
