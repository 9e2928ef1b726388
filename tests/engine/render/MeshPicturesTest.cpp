// A spared software driver draws a mesh that may be pictured, seen small, as its picture on a quad that faces the eye:
// once the picture is made, two triangles that hide the ground and are hidden by what stands in front, and on which
// the shadow of something else falls. A renderer's first frame makes the pictures it needs whole; later ones make them
// a few rows a frame.
#include "engine/render/MeshPictures.h"
#include "engine/models/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/DrawnScene.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// Wide, so that a mesh some 20 pixels across spans less than the share of the width that is pictured.
constexpr Pixels ScreenSize{480, 120};

class MeshPicturesTest : public DrawnScene<ScreenSize.x, ScreenSize.y> {
protected:
    Bitmap Draw() {
        spared.Draw(ScreenSize);
        return spared.CaptureScreen();
    }
    static Pixels PixelOf(const Camera& camera, Vector3 point) {
        const Vector3 viewport = camera.WorldToViewport(point);
        return {static_cast<int>(viewport.x * ScreenSize.x), static_cast<int>(viewport.y * ScreenSize.y)};
    }

    Renderer spared{SoftwareDrawing::Spared};
};

float Brightness(Color color) {
    return color.r + color.g + color.b;
}

TEST_F(MeshPicturesTest, APicturedMeshSeenSmallIsTwoTrianglesThatHideAndAreHiddenAndTakeOtherShadows) {
    if (!spared.SparesSoftware())
        GTEST_SKIP() << "the driver here draws on a GPU";
    Screen::qualityLevel = 0;
    const Vector3 middle(0, 0.5f, 0);
    // At a level's pitch, eight units away: the ball some 20 pixels across.
    const Vector3 eye = middle + Vector3(0, 6.7f, -4.36f);
    const Camera& camera = Look(eye, middle, {.background = Colors::Black});
    const Vector3 sunForward = Normalized({0.3f, -0.8f, -0.5f});
    Sun(sunForward, {0.6f, 0.55f, 0.45f});
    const Color ground = Color::Rgb(0x2E8B3A);
    const MeshPtr groundMesh = Panel(30, ground);
    Show(groundMesh, {});
    auto ball = std::const_pointer_cast<Mesh>(
        MeshBuilder().AddEllipsoid({}, Vector3(0.5f), {.color = Color::Rgb(0xE03C31)}, 8, 12).Build());
    ball->isPictured = true;
    SceneObject& ballObject = Show(ball, middle).Object();

    // Nothing is on the screen before a renderer's first frame, which makes the pictures it needs at once and shows
    // them in that frame.
    {
        Renderer first{SoftwareDrawing::Spared};
        first.Draw(ScreenSize);
        EXPECT_EQ(first.Stats().picturesMade, 1);
        EXPECT_EQ(first.Stats().triangles - first.Stats().shadowTriangles,
                  2 + static_cast<int>(groundMesh->indices.size() / 3))
            << "the quad and the ground";
        const Color seen = first.CaptureScreen().At(PixelOf(camera, middle));
        EXPECT_GT(seen.r, seen.g + 0.2f) << "the red ball";
    }

    // Later, the first frame that sees it only asks for pictures; from the second its pictures are made, a few rows a
    // frame, and until they are whole it is drawn as its mesh.
    ballObject.Hide();
    Draw();
    ballObject.Show();
    Draw();
    EXPECT_EQ(spared.Stats().picturesMade, 0);
    constexpr int framesToMake = MeshPictures::FramesToMake;
    ASSERT_GT(framesToMake, 1);
    Bitmap first;
    for (int frame = 1; frame <= framesToMake; ++frame) {
        first = Draw();
        EXPECT_EQ(spared.Stats().picturesMade, frame == framesToMake ? 1 : 0) << "frame " << frame;
        EXPECT_GT(spared.Stats().triangles, 2 * 30) << "drawn as its mesh while its picture is made";
    }
    const Bitmap sunlit = Draw();
    EXPECT_EQ(spared.Stats().picturesMade, 0);
    EXPECT_EQ(spared.Stats().triangles - spared.Stats().shadowTriangles,
              2 + static_cast<int>(groundMesh->indices.size() / 3))
        << "the quad and the ground";

    const Pixels centre = PixelOf(camera, middle);
    const Color ball1 = first.At(centre);
    const Color ball2 = sunlit.At(centre);
    EXPECT_GT(ball2.r, ball2.g + 0.2f) << "the ball is red, over the ground drawn after it";
    EXPECT_NEAR(Brightness(ball2), Brightness(ball1), 0.12f) << "lit as the mesh itself";
    // Beyond the ball's outline, within its quad, the ground shows.
    const Vector3 right = Normalized(glm::cross(World::Up, middle - eye));
    const Pixels corner = PixelOf(camera, middle + right * 0.75f + Vector3(0, 0.6f, 0));
    EXPECT_GT(sunlit.At(corner).g, sunlit.At(corner).r) << "the ground, not a hole or the quad";

    // A block in front hides the ball's middle: the quad lies at the ball's own depth.
    SceneObject& block = Show(Cube(Color::Rgb(0x3050E0), 0.4f), middle + Normalized(eye - middle) * 1.2f).Object();
    const Color hidden = Draw().At(centre);
    EXPECT_GT(hidden.b, hidden.r) << "the block, nearer, hides the ball";
    block.Destroy();
    SceneObject::DestroyDoomed();

    // A board between the ball and the sun: the ball is in the board's shadow, lit by the sky alone.
    SceneObject& board = Show(Panel(1.6f, Colors::White), middle - sunForward * 2.0f).Object();
    const Color shaded = Draw().At(centre);
    EXPECT_LT(Brightness(shaded), 0.8f * Brightness(ball2)) << "the board's shadow falls on the ball";
    EXPECT_GT(shaded.r, shaded.g) << "still red";
    board.Destroy();
    SceneObject::DestroyDoomed();
}

} // namespace
} // namespace Engine::Testing
