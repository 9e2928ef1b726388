#include "engine/render/Renderer.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/text/WorldLabel.h"
#include "tests/engine/render/DrawnScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Engine::Testing {
namespace {

constexpr Pixels ScreenSize{72, 128};

class RendererTest : public DrawnScene<ScreenSize.x, ScreenSize.y> {
protected:
    Bitmap Draw() {
        renderer->Draw(ScreenSize);
        return renderer->CaptureScreen();
    }
    // Where a point of the world lands on the screen.
    static Pixels PixelOf(const Camera& camera, Vector3 point) {
        const Vector3 viewport = camera.WorldToViewport(point);
        return {static_cast<int>(viewport.x * ScreenSize.x), static_cast<int>(viewport.y * ScreenSize.y)};
    }

    Renderer* const renderer = &drawing->renderer;
};

void ExpectColorNear(Color actual, Color expected, float tolerance = 2.5f / 255) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(RendererTest, ScreenShowsTheBackgroundAndUnlitMeshesWhereTheyStandWithXRightAndYUp) {
    const Color sky = Color::Rgb(0x3366CC);
    const Camera& camera = Look({0, 0, -10}, {}, {.background = sky});
    const Material unlit{.shading = Shading::Unlit};
    // A panel faces up and down, so it is turned to face the camera.
    Show(Panel(2, Color::Rgb(0xFF0000)), {2, 0, 0}, unlit).Object().SetForward(World::Up);
    Show(Panel(2, Color::Rgb(0x00FF00)), {0, 2.5f, 0}, unlit).Object().SetForward(World::Up);

    const Bitmap image = Draw();
    ASSERT_EQ(image.size, ScreenSize);
    ExpectColorNear(image.At({2, 2}), sky);
    ExpectColorNear(image.At(PixelOf(camera, {2, 0, 0})), Color::Rgb(0xFF0000));
    ExpectColorNear(image.At(PixelOf(camera, {0, 2.5f, 0})), Color::Rgb(0x00FF00));
    EXPECT_GT(PixelOf(camera, {2, 0, 0}).x, ScreenSize.x / 2);
    EXPECT_GT(PixelOf(camera, {0, 2.5f, 0}).y, ScreenSize.y / 2);
    const FrameStats& stats = renderer->Stats();
    EXPECT_EQ(stats.drawCalls, 2) << "two meshes, no shadows";
    EXPECT_EQ(stats.instances, 2);
    EXPECT_EQ(stats.triangles, 8) << "a panel is two triangles on each of its faces";
}

TEST_F(RendererTest, LitColourIsTheMeshColourTimesAmbientPlusSunAndEmissionAdds) {
    AmbientLight::Current() = {.sky = {0.9f, 0.9f, 0.9f}, .equator = {0.5f, 0.4f, 0.3f}, .ground = {0, 0, 0}};
    const Camera& camera = Look({0, 0, -10}, {}, {.background = Colors::Black});
    // Straight at the panel, from behind the camera; a face seen straight on shows no rim.
    Light& sun = Sun(World::Forward, {0.25f, 0.25f, 0.25f});
    sun.castsShadows = false;
    const Color paint{0.8f, 0.6f, 0.4f};
    const MeshPtr panel = Panel(2, paint);
    Show(panel, {-1.2f, 0, 0}).Object().SetForward(World::Up);
    Show(panel, {1.2f, 0, 0}, {.emission = {0.1f, 0.2f, 0}}).Object().SetForward(World::Up);

    const Bitmap image = Draw();
    const Color lit = paint * Color{0.75f, 0.65f, 0.55f};
    ExpectColorNear(image.At(PixelOf(camera, {-1.2f, 0, 0})), lit);
    ExpectColorNear(image.At(PixelOf(camera, {1.2f, 0, 0})), lit + Color{0.1f, 0.2f, 0});
    EXPECT_EQ(renderer->Stats().drawCalls, 1) << "emission must not break the batch";
}

// Meshes without gloss are drawn by a program without the highlight; one with gloss keeps it beside them.
TEST_F(RendererTest, OnlyAMeshWithGlossShowsTheSunsHighlight) {
    AmbientLight::Current() = {.sky = {0.2f, 0.2f, 0.2f}, .equator = {0.2f, 0.2f, 0.2f}, .ground = {0, 0, 0}};
    const Camera& camera = Look({0, 0, -10}, {}, {.background = Colors::Black});
    // From behind the camera, so that the highlight of a face seen straight on is at its brightest.
    Sun(World::Forward, {0.2f, 0.2f, 0.2f}).castsShadows = false;
    const Color paint{0.5f, 0.5f, 0.5f};
    const MeshPtr glossy = MeshBuilder().AddBox({}, {2, 0, 2}, {.color = paint, .gloss = 1}).Build();
    Show(Panel(2, paint), {-1.2f, 0, 0}).Object().SetForward(World::Up);
    Show(glossy, {1.2f, 0, 0}).Object().SetForward(World::Up);

    const Bitmap image = Draw();
    const Color matte = image.At(PixelOf(camera, {-1.2f, 0, 0}));
    ExpectColorNear(matte, paint * Color{0.4f, 0.4f, 0.4f});
    // The highlight of 0.45, a little off its peak since the pixel is not straight ahead of the eye.
    EXPECT_GT(image.At(PixelOf(camera, {1.2f, 0, 0})).r, matte.r + 0.3f);
}

TEST_F(RendererTest, ACasterShadesTheGroundWithAmbientAloneUntilShadowsAreSwitchedOff) {
    AmbientLight::Current() = {.sky = {0.5f, 0.5f, 0.6f}, .equator = {0.5f, 0.5f, 0.6f}, .ground = {0.5f, 0.5f, 0.6f}};
    const Camera& camera = Look({0, 12, -0.01f}, {}, {.background = Colors::Black});
    // The sun comes in at 45 degrees from -x, so a block 2 units up throws its shadow 2 units to +x.
    Light& sun = Sun({1, -1, 0}, {0.5f, 0.5f, 0.4f});
    Show(Panel(20, Colors::White), {});
    Show(Cube(Colors::White, 1), {-1, 2, 0});
    const Pixels inShadow = PixelOf(camera, {1, 0, 0});
    const Pixels inSun = PixelOf(camera, {1, 0, 2.5f});

    Bitmap image = Draw();
    // The ground faces up; the sun's smooth step at 45 degrees gives a little under its whole strength.
    const Color shadowed{0.5f, 0.5f, 0.6f};
    ExpectColorNear(image.At(inShadow), shadowed, 0.03f);
    EXPECT_GT(image.At(inSun).r, shadowed.r + 0.3f);
    EXPECT_EQ(renderer->Stats().drawCalls, 4) << "two meshes, each in the shadow map and on screen";
    // A spared software driver looks the shadow map up on fewer points, with the same shadow.
    Renderer spared;
    spared.Draw(ScreenSize);
    const Bitmap sparedImage = spared.CaptureScreen();
    ExpectColorNear(sparedImage.At(inShadow), shadowed, 0.03f);
    ExpectColorNear(sparedImage.At(inSun), image.At(inSun));

    sun.castsShadows = false;
    image = Draw();
    ExpectColorNear(image.At(inShadow), image.At(inSun));
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
}

TEST_F(RendererTest, MultisamplingBlendsEdgesOnlyAtQualityOne) {
    Look({0, 0, -10}, {}, {.background = Colors::Black});
    SceneObject& panel = Show(Panel(3, Colors::White), {}, {.shading = Shading::Unlit}).Object();
    panel.SetForward(World::Up);
    panel.RotateAbout(World::Forward, 30);
    const auto blendedPixels = [this] {
        const Bitmap image = Draw();
        int count = 0;
        for (std::size_t index = 0; index < image.rgba.size(); index += 4)
            count += image.rgba[index] > 10 && image.rgba[index] < 245 ? 1 : 0;
        return count;
    };
    Screen::qualityLevel = 0;
    EXPECT_EQ(blendedPixels(), 0);
    Screen::qualityLevel = 1;
    EXPECT_GT(blendedPixels(), 10);
}

// The desktop's renderer on this software driver: a level's edges go unblended, and a quarter resolution scale still
// draws a stripe narrower than its pixels, since the picture keeps the screen's own size.
TEST_F(RendererTest, ASparedSoftwareDriverDrawsALevelWithoutMultisamplingAtTheScreensOwnSize) {
    Renderer spared;
    if (!spared.SparesSoftware())
        GTEST_SKIP() << "the driver here draws on a GPU";
    EXPECT_FALSE(renderer->SparesSoftware());
    Look({0, 0, -10}, {}, {.background = Colors::Black});
    SceneObject& panel = Show(Panel(3, Colors::White), {}, {.shading = Shading::Unlit}).Object();
    panel.SetForward(World::Up);
    panel.RotateAbout(World::Forward, 30);
    SceneObject& stripe = Show(Cube(Colors::White), {0, 3.5f, 0}, {.shading = Shading::Unlit}).Object();
    stripe.SetLocalScale({0.085f, 1, 1});
    Screen::qualityLevel = 1;
    Screen::resolutionScale = 0.25f;
    spared.Draw(ScreenSize);
    const Bitmap image = spared.CaptureScreen();
    int blended = 0;
    for (std::size_t index = 0; index < image.rgba.size(); index += 4)
        blended += image.rgba[index] > 10 && image.rgba[index] < 245 ? 1 : 0;
    EXPECT_EQ(blended, 0);
    const Pixels stripeMiddle = PixelOf(*Camera::Main(), {0, 3.5f, 0});
    int litColumns = 0;
    for (int x = 0; x < image.size.x; ++x)
        litColumns += image.At({x, stripeMiddle.y}).r > 0.5f ? 1 : 0;
    EXPECT_TRUE(litColumns == 1 || litColumns == 2) << litColumns;
}

// The spared renderer draws straight onto the window: what stands nearer hides what stands behind it whichever is sent
// first, and the picture is the one drawn as on a GPU without multisampling.
TEST_F(RendererTest, ASparedSoftwareDriverDrawsOnTheWindowWithItsDepth) {
    Renderer spared;
    if (!spared.SparesSoftware())
        GTEST_SKIP() << "the driver here draws on a GPU";
    Screen::qualityLevel = 0;
    const Camera& camera = Look({0, 0, -10}, {}, {.background = Colors::Black});
    const Material unlit{.shading = Shading::Unlit};
    // Two pairs, one with the red in front and one with it behind: without depth, one pair would show the wrong one.
    for (const float side : {-0.8f, 0.8f}) {
        Show(Panel(1, Color::Rgb(0xFF0000)), {side, 0, side < 0 ? -1.0f : 1.0f}, unlit).Object().SetForward(World::Up);
        Show(Panel(1, Color::Rgb(0x00FF00)), {side, 0, 0}, unlit).Object().SetForward(World::Up);
    }
    spared.Draw(ScreenSize);
    const Bitmap onWindow = spared.CaptureScreen();
    ExpectColorNear(onWindow.At(PixelOf(camera, {-0.8f, 0, -1})), Color::Rgb(0xFF0000));
    ExpectColorNear(onWindow.At(PixelOf(camera, {0.8f, 0, 0})), Color::Rgb(0x00FF00));
    EXPECT_EQ(onWindow.rgba, Draw().rgba);
}

// The spared renderer lights at the vertices what a GPU lights at each pixel: a plain lit scene (balls glossy and matte
// in the sky's light and the sun's, the ground, a block's shadow) looks the same, but for a few pixels along the
// shadow's edge, which a coarser map softens otherwise.
// The brightest pixel of a picture, by the sum of its channels.
Color Brightest(const Bitmap& image) {
    Color brightest = Colors::Black;
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            const Color each = image.At({x, y});
            if (each.r + each.g + each.b > brightest.r + brightest.g + brightest.b)
                brightest = each;
        }
    }
    return brightest;
}

TEST_F(RendererTest, ASparedSoftwareDriverLightsAPlainSceneAsAGpuDoes) {
    Renderer spared;
    if (!spared.SparesSoftware())
        GTEST_SKIP() << "the driver here draws on a GPU";
    Screen::qualityLevel = 0;
    AmbientLight::Current() = {
        .sky = {0.5f, 0.55f, 0.65f}, .equator = {0.45f, 0.4f, 0.35f}, .ground = {0.2f, 0.15f, 0.1f}};
    Look({0, 5, -6}, {0, 0.5f, 0.5f}, {.background = Colors::Black});
    Sun({0.5f, -1, 0.7f}, {0.6f, 0.55f, 0.45f});
    Show(Panel(20, Color::Rgb(0x7BC74D)), {});
    const auto ball = [](Color color, float gloss) {
        return MeshBuilder().AddEllipsoid({}, {0.8f, 0.8f, 0.8f}, {.color = color, .gloss = gloss}).Build();
    };
    Show(ball(Color::Rgb(0xE03C31), 1), {-0.9f, 0.8f, 0});
    Show(ball(Color::Rgb(0x3C7DE0), 0), {0.9f, 0.8f, 0.2f});
    Show(Cube(Color::Rgb(0x9E8A6A), 0.6f), {-0.3f, 0.3f, 2.2f});

    const Bitmap gpu = Draw();
    spared.Draw(ScreenSize);
    const Bitmap software = spared.CaptureScreen();
    ASSERT_EQ(software.size, gpu.size);
    constexpr int Tolerance = 12;
    double sum = 0;
    int beyond = 0;
    int lit = 0;
    for (std::size_t index = 0; index < gpu.rgba.size(); index += 4) {
        int most = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const int difference = std::abs(gpu.rgba[index + channel] - software.rgba[index + channel]);
            sum += difference;
            most = std::max(most, difference);
        }
        beyond += most > Tolerance ? 1 : 0;
        lit += gpu.rgba[index] + gpu.rgba[index + 1] + gpu.rgba[index + 2] > 60 ? 1 : 0;
    }
    const int pixels = ScreenSize.x * ScreenSize.y;
    EXPECT_GT(lit, pixels * 9 / 10) << "the scene fills the picture";
    EXPECT_LT(sum / (pixels * 3), 2.0) << "the mean difference of a channel, of 255";
    EXPECT_LT(beyond, pixels / 16) << "pixels that differ by more than " << Tolerance;
    // The glossy ball's highlight, too small a share of the picture to tell by the sums above.
    ExpectColorNear(Brightest(software), Brightest(gpu), 0.06f);
}

// A software driver draws a mesh by its lean likeness, which has fewer triangles and looks the same: here a head
// whose eyes are half sunk into it, with a lump inside, lit, casting its shadow and seen from above and from a side.
TEST_F(RendererTest, ASparedSoftwareDriverDrawsTheLeanLikenessAndItLooksTheSame) {
    Renderer spared;
    if (!spared.SparesSoftware())
        GTEST_SKIP() << "the driver here draws on a GPU";
    MeshBuilder builder;
    builder.AddEllipsoid({}, {1, 0.9f, 1.1f}, {.color = Color::Rgb(0x59C84A), .gloss = 1}, 9, 14);
    for (const float side : {-1.0f, 1.0f}) {
        builder.AddEllipsoid({side * 0.5f, 0.55f, 0.6f}, {0.35f, 0.35f, 0.35f}, {.color = Colors::White}, 8, 11);
        builder.AddEllipsoid({side * 0.55f, 0.6f, 0.9f}, {0.12f, 0.12f, 0.08f}, {.color = Colors::Black}, 6, 8);
    }
    builder.AddEllipsoid({0, 0.2f, 0}, {0.3f, 0.3f, 0.3f}, {.color = Color::Rgb(0xE03C31)}, 6, 8);
    auto lean = std::const_pointer_cast<Mesh>(builder.Build());
    lean->lean = builder.BuildWithoutHidden(0.01f);
    ASSERT_TRUE(lean->lean);
    EXPECT_LT(lean->lean->indices.size() * 4, lean->indices.size() * 3) << "a quarter of the triangles or more go";
    const MeshPtr whole = builder.Build();

    Screen::qualityLevel = 0;
    Sun({0.5f, -1, 0.7f}, {0.6f, 0.55f, 0.45f});
    Show(Panel(20, Color::Rgb(0x9E8A6A)), {0, -1, 0});
    SceneObject& shownWhole = Show(whole, {}).Object();
    SceneObject& shownLean = Show(lean, {}).Object();
    SceneObject& camera = Look({}, World::Forward, {.background = Colors::Black}).Object();
    for (const Vector3 eye : {Vector3(0.5f, 4, 3), Vector3(4, 0.8f, 1.5f)}) {
        camera.SetPosition(eye);
        camera.SetForward(Vector3(0, 0.3f, 0) - eye);
        shownWhole.Show();
        shownLean.Hide();
        spared.Draw(ScreenSize);
        const Bitmap drawnWhole = spared.CaptureScreen();
        const int wholeTriangles = spared.Stats().triangles;
        shownWhole.Hide();
        shownLean.Show();
        spared.Draw(ScreenSize);
        const Bitmap drawnLean = spared.CaptureScreen();
        EXPECT_LT(spared.Stats().triangles, wholeTriangles);
        int differing = 0;
        for (std::size_t index = 0; index < drawnWhole.rgba.size(); ++index)
            differing += std::abs(drawnWhole.rgba[index] - drawnLean.rgba[index]) > 2 ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(RendererTest, ResolutionScaleDrawsFewerPixelsAndStretchesThemOverTheScreen) {
    Screen::qualityLevel = 0;
    Look({0, 0, -10}, {}, {.background = Colors::Black});
    // A stripe narrower than a pixel of the quarter-size picture vanishes or fills a whole block.
    SceneObject& stripe = Show(Cube(Colors::White), {}, {.shading = Shading::Unlit}).Object();
    stripe.SetLocalScale({0.085f, 20, 1});
    const auto litColumns = [this] {
        const Bitmap image = Draw();
        int count = 0;
        for (int x = 0; x < image.size.x; ++x)
            count += image.At({x, image.size.y / 2}).r > 0.5f ? 1 : 0;
        return count;
    };
    const int sharp = litColumns();
    EXPECT_TRUE(sharp == 1 || sharp == 2) << sharp;
    Screen::resolutionScale = 0.25f;
    const int stretched = litColumns();
    EXPECT_TRUE(stretched == 0 || stretched >= 3) << stretched;
}

TEST_F(RendererTest, ACameraDrawsIntoItsOwnPictureOfItsOwnSize) {
    const Color screenColor = Color::Rgb(0x202020);
    const Color pictureColor = Color::Rgb(0x80C0FF);
    Look({0, 0, -10}, {}, {.background = screenColor});
    Camera& preview = Look({0, 0, -10}, {}, {.background = pictureColor, .drawsIntoPicture = true});
    preview.pictureSize = {40, 24};
    Show(Panel(2, Color::Rgb(0xFFFF00)), {}, {.shading = Shading::Unlit}).Object().SetForward(World::Up);

    EXPECT_EQ(renderer->CapturePicture(preview).size, Pixels(0, 0)) << "nothing drawn yet";
    const Bitmap screen = Draw();
    const Bitmap picture = renderer->CapturePicture(preview);
    ASSERT_EQ(picture.size, Pixels(40, 24));
    ExpectColorNear(picture.At({1, 1}), pictureColor);
    ExpectColorNear(picture.At({20, 12}), Color::Rgb(0xFFFF00));
    ExpectColorNear(screen.At({1, 1}), screenColor);
    EXPECT_EQ(Camera::Main(), Camera::Main()->Object().Get<Camera>());
    EXPECT_FALSE(Camera::Main()->settings.drawsIntoPicture);
}

// Worked out ahead, a frame is the one a plain Draw gives, shadows and bones included, with a preview camera whose
// picture the sun also lights; worked out before the scene moved in a frame's work, or for another size, it is worked
// out again.
TEST_F(RendererTest, AFrameWorkedOutAheadIsDrawnAsItWouldBeAndAfreshOnceTheSceneHasMoved) {
    Screen::qualityLevel = 0;
    AmbientLight::Current() = {.sky = {0.4f, 0.4f, 0.5f}, .equator = {0.4f, 0.4f, 0.5f}, .ground = {0.4f, 0.4f, 0.5f}};
    const Camera& camera = Look({0, 12, -0.01f}, {}, {.background = Colors::Black});
    Camera& preview = Look({0, 6, -6}, {}, {.background = Colors::Black, .drawsIntoPicture = true});
    preview.pictureSize = {32, 24};
    Sun({1, -1, 0}, {0.6f, 0.6f, 0.5f});
    Show(Panel(20, Colors::White), {});
    SceneObject& block = Show(Cube(Colors::White, 1), {-1, 2, 0}).Object();
    std::vector<MeshBuilder::PathPoint> path;
    for (int step = 0; step <= 16; ++step)
        path.push_back({{2, 0.5f, 0.3f - step * 8.6f / 16}, 0.4f});
    SkinnedMeshRenderer::Bones bones;
    for (int bone = 0; bone < SkinnedMeshRenderer::BoneCount; ++bone)
        bones[bone] = Place("Bone", {0, 0, -2.0f * bone});
    Place("Rod", {}).Add<SkinnedMeshRenderer>(MeshBuilder().AddTube(path, 0, 8).Build(), bones, 2.0f, Material{});
    bones[4]->SetLocalPosition({1, 0, -8});

    Renderer spared;
    for (Renderer* drawing : {renderer, &spared}) {
        drawing->Draw(ScreenSize);
        const Bitmap plain = drawing->CaptureScreen();
        const Bitmap plainPicture = drawing->CapturePicture(preview);
        const FrameStats plainStats = drawing->Stats();
        drawing->Prepare(ScreenSize);
        drawing->Draw(ScreenSize);
        EXPECT_EQ(drawing->CaptureScreen().rgba, plain.rgba);
        EXPECT_EQ(drawing->CapturePicture(preview).rgba, plainPicture.rgba);
        EXPECT_EQ(drawing->Stats().drawCalls, plainStats.drawCalls) << "shadows sent ahead are counted with the frame";
        EXPECT_EQ(drawing->Stats().triangles, plainStats.triangles);

        // Worked out, then the block moves in a frame's work: it is drawn where it is.
        drawing->Prepare(ScreenSize);
        block.SetLocalPosition({-1, 2, 3});
        Time::BeginFrame(1.0 / 60);
        drawing->Draw(ScreenSize);
        const Bitmap moved = drawing->CaptureScreen();
        EXPECT_NE(moved.rgba, plain.rgba);
        const Pixels blockSeen = PixelOf(camera, {-1, 2, 3});
        EXPECT_GT(moved.At(blockSeen).r, 0.5f);
        drawing->Draw(ScreenSize);
        EXPECT_EQ(drawing->CaptureScreen().rgba, moved.rgba);

        // Worked out for another size: worked out again for the one drawn.
        drawing->Prepare({36, 64});
        drawing->Draw(ScreenSize);
        EXPECT_EQ(drawing->CaptureScreen().rgba, moved.rgba);
        block.SetLocalPosition({-1, 2, 0});
    }
}

TEST_F(RendererTest, ASkinnedMeshIsBentByItsBones) {
    Screen::qualityLevel = 0;
    const Camera& camera = Look({0, 20, -4.01f}, {0, 0, -4}, {.background = Colors::Black});
    // A rod along -z from 0 to -8, two units a bone.
    std::vector<MeshBuilder::PathPoint> path;
    for (int step = 0; step <= 16; ++step)
        path.push_back({{0, 0, 0.3f - step * 8.6f / 16}, 0.4f});
    const MeshPtr mesh = MeshBuilder().AddTube(path, 0, 8).Build();
    SkinnedMeshRenderer::Bones bones;
    for (int bone = 0; bone < SkinnedMeshRenderer::BoneCount; ++bone)
        bones[bone] = Place("Bone", {0, 0, -2.0f * bone});
    Place("Rod", {}).Add<SkinnedMeshRenderer>(mesh, bones, 2.0f, Material{.shading = Shading::Unlit});

    Bitmap image = Draw();
    EXPECT_GT(image.At(PixelOf(camera, {0, 0, -8})).r, 0.9f);
    // The last bone swings 3 units to the side; the mesh beyond the fourth bone follows it, the rest stays.
    bones[4]->SetLocalPosition({3, 0, -8});
    bones[3]->SetLocalPosition({1.5f, 0, -6});
    image = Draw();
    EXPECT_LT(image.At(PixelOf(camera, {0, 0, -8})).r, 0.1f);
    EXPECT_GT(image.At(PixelOf(camera, {3, 0, -8})).r, 0.9f);
    EXPECT_GT(image.At(PixelOf(camera, {0.75f, 0, -5})).r, 0.9f) << "halfway between two bones, halfway across";
    EXPECT_GT(image.At(PixelOf(camera, {0, 0, -1})).r, 0.9f);
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
}

// Two segments of a body meet ring to ring, their ends open. While the first one's last bone swells out of step with
// the second one's first, as in a pulse along the body, the step between their rings opens onto what lies behind;
// the second one bent at its first ring by its neighbour's last bone leaves none.
TEST_F(RendererTest, ASegmentJoinedToItsNeighbourShowsNoGapWhereTheyMeet) {
    Screen::qualityLevel = 0;
    const Camera& camera = Look({0, 1.4f, -3.2f}, {0, 0, -0.8f}, {.background = Colors::Black});
    constexpr float Spacing = 0.2f;
    std::vector<MeshBuilder::PathPoint> path;
    for (int ring = 0; ring < SkinnedMeshRenderer::BoneCount; ++ring)
        path.push_back({{0, 0, -Spacing * static_cast<float>(ring)}, 0.3f});
    const MeshPtr mesh = MeshBuilder().AddTube(path, 0, 10, {false, false}).Build();
    const auto segment = [&](float start) -> SkinnedMeshRenderer& {
        SkinnedMeshRenderer::Bones bones;
        for (int bone = 0; bone < SkinnedMeshRenderer::BoneCount; ++bone)
            bones[bone] = Place("Bone", {0, 0, start - Spacing * static_cast<float>(bone)});
        return Place("Segment", {}).Add<SkinnedMeshRenderer>(mesh, bones, Spacing, Material{.shading = Shading::Unlit});
    };
    SkinnedMeshRenderer& ahead = segment(0);
    SkinnedMeshRenderer& behind = segment(-4 * Spacing);
    ahead.BoneObjects()[4]->SetLocalScale(Vector3(1.4f));
    // Dark pixels up the screen's column along the top of the body, short of its open ends.
    const auto gaps = [&] {
        const Bitmap image = Draw();
        const int x = PixelOf(camera, {0, 0, -4 * Spacing}).x;
        const int near = PixelOf(camera, {0, 0.3f, -7 * Spacing}).y;
        const int far = PixelOf(camera, {0, 0.3f, -Spacing}).y;
        int dark = 0;
        for (int y = std::min(near, far); y <= std::max(near, far); ++y)
            dark += image.At({x, y}).r < 0.5f ? 1 : 0;
        return dark;
    };
    EXPECT_GT(gaps(), 0) << "the rings out of step leave a gap";
    behind.JoinTo(*ahead.BoneObjects()[4]);
    EXPECT_EQ(gaps(), 0);
}

TEST_F(RendererTest, ACapturedPngReadsBackAsTheSamePixels) {
    Look({0, 0, -10}, {}, {.background = Color::Rgb(0x102030)});
    Show(Panel(2, Color::Rgb(0xFF8000)), {1, 1, 0}, {.shading = Shading::Unlit}).Object().SetForward(World::Up);
    const Bitmap image = Draw();
    const auto file = std::filesystem::temp_directory_path() / "zorvek-capture-test.png";
    SavePng(image, file);
    const Bitmap loaded = LoadPng(file);
    std::filesystem::remove(file);
    EXPECT_EQ(loaded.size, image.size);
    EXPECT_EQ(loaded.rgba, image.rgba);
    EXPECT_THROW(SavePng(Bitmap{}, file), std::runtime_error);
}

// One still particle that lives long enough for any test.
ParticleRecipe StillParticle(ParticleLook look, float size) {
    ParticleRecipe recipe;
    recipe.looping = true;
    recipe.duration = 100;
    recipe.bursts = {{0, 1}};
    recipe.lifetime = {100, 100};
    recipe.speed = {0, 0};
    recipe.size = {size, size};
    recipe.look = look;
    return recipe;
}

// The colour of the first pixel, walking in from the left along the middle row, that is not the background.
Color FirstInkFromTheLeft(const Bitmap& image, Color background) {
    for (int x = 0; x < image.size.x; ++x) {
        const Color color = image.At({x, image.size.y / 2});
        if (std::abs(color.r - background.r) + std::abs(color.g - background.g) + std::abs(color.b - background.b) >
            0.1f)
            return color;
    }
    return background;
}

TEST_F(RendererTest, ParticlesFaceTheCameraAndEachLookIsOneDraw) {
    Screen::qualityLevel = 0;
    // Looking along x, so that a quad lying in the plane of x and y would be seen edge-on.
    const Camera& camera = Look({-10, 0, 0}, {}, {.background = Colors::Black});
    const auto effect = [this](Vector3 at, ParticleLook look, Color color) -> ParticleSystem& {
        ParticleSystem& system = Place("Effect", at).Add<ParticleSystem>(StillParticle(look, 2));
        system.startColor = color;
        system.Simulate(0.1f);
        return system;
    };
    effect({0, 0, 2}, ParticleLook::Disc, Color::Rgb(0xFF0000));
    effect({0, 0, -2}, ParticleLook::Disc, Color::Rgb(0x00FF00));
    effect({0, 2.5f, 0}, ParticleLook::Glow, Colors::White);
    ParticleSystem& hidden = effect({0, -2.5f, 0}, ParticleLook::Soft, Colors::White);
    hidden.Object().SetLayer(Layer{5});
    Camera& sideways = const_cast<Camera&>(camera);
    sideways.settings.layers = ~LayerMask{Layer{5}};

    const Bitmap image = Draw();
    EXPECT_GT(PixelOf(camera, {0, 0, -2}).x, PixelOf(camera, {0, 0, 2}).x) << "z runs to the left, seen along x";
    ExpectColorNear(image.At(PixelOf(camera, {0, 0, 2})), Color::Rgb(0xFF0000));
    ExpectColorNear(image.At(PixelOf(camera, {0, 0, -2})), Color::Rgb(0x00FF00));
    EXPECT_GT(image.At(PixelOf(camera, {0, 2.5f, 0})).g, 0.9f) << "a glow adds its light";
    EXPECT_LT(image.At(PixelOf(camera, {0, -2.5f, 0})).g, 0.05f) << "not on the camera's layers";
    EXPECT_EQ(renderer->Stats().drawCalls, 2) << "two discs in one draw and a glow in another";
    EXPECT_EQ(renderer->Stats().triangles, 6);
}

TEST_F(RendererTest, AnOutlineInksChosenRenderersOnlyInACameraWithAnOutlineRenderer) {
    Screen::qualityLevel = 0;
    const Color background = Color::Rgb(0x204020);
    const Color ink = Color::Rgb(0x23305C);
    Camera& camera = Look({0, 0, -10}, {}, {.background = background, .drawsIntoPicture = true});
    camera.pictureSize = {600, 600};
    const MeshPtr ball = MeshBuilder().AddEllipsoid({}, Vector3(1), {.color = Colors::White}, 12, 24).Build();
    MeshRenderer& outlined = Show(ball, {-1.5f, 0, 0}, {.shading = Shading::Unlit});
    Show(ball, {1.5f, 0, 0}, {.shading = Shading::Unlit});
    Outline& outline = outlined.Object().Add<Outline>(ink);

    const auto leftEdge = [&] {
        renderer->Draw(ScreenSize);
        return FirstInkFromTheLeft(renderer->CapturePicture(camera), background);
    };
    ExpectColorNear(leftEdge(), Colors::White, 0.35f);
    EXPECT_EQ(renderer->Stats().drawCalls, 1) << "no outline renderer on the camera";

    camera.Object().Add<OutlineRenderer>();
    ExpectColorNear(leftEdge(), ink, 0.05f);
    EXPECT_EQ(renderer->Stats().drawCalls, 2) << "the balls, then the outline";
    const Bitmap picture = renderer->CapturePicture(camera);
    const Pixels middle{picture.size.x / 2, picture.size.y / 2};
    // Nothing between the balls, and the ink lies round the ball, not over it.
    ExpectColorNear(picture.At(middle), background);
    const Vector3 ballCentre = camera.WorldToViewport({-1.5f, 0, 0});
    ExpectColorNear(picture.At({static_cast<int>(ballCentre.x * 600), static_cast<int>(ballCentre.y * 600)}),
                    Colors::White);

    outline.SetEnabled(false);
    ExpectColorNear(leftEdge(), Colors::White, 0.35f);
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
}

TEST_F(RendererTest, AWorldLabelShowsItsLettersOverTheirOutlineFacingTheCameraTheFirstLineInItsOwnColour) {
    const Color background = Color::Rgb(0x3366CC);
    Camera& camera = Look({4, 1, -4}, {}, {.background = background, .drawsIntoPicture = true});
    camera.pictureSize = {256, 256};
    WorldLabel& label = Place("Label", {})
                            .Add<WorldLabel>(WorldLabel::Style{.size = 1,
                                                               .firstLineColor = Color::Rgb(0xFFFF00),
                                                               .color = Color::Rgb(0xFFFFFF),
                                                               .outlineColor = Color::Rgb(0x000000)});
    label.SetText("Lv16\nPipkin");

    renderer->Draw(ScreenSize);
    const Bitmap picture = renderer->CapturePicture(camera);
    // Counted in the upper and the lower half of the picture, where the two lines lie.
    std::array<int, 2> yellow{};
    std::array<int, 2> white{};
    int black = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Color color = picture.At({x, y});
            const bool isBright = color.r > 0.95f && color.g > 0.95f;
            const std::size_t half = y >= picture.size.y / 2 ? 0 : 1;
            yellow[half] += isBright && color.b < 0.05f ? 1 : 0;
            white[half] += isBright && color.b > 0.95f ? 1 : 0;
            black += color.r < 0.05f && color.g < 0.05f && color.b < 0.05f ? 1 : 0;
        }
    }
    // Letters a world unit tall, seen from under six units away, cover hundreds of pixels.
    EXPECT_GT(yellow[0], 300) << "the first line, above";
    EXPECT_EQ(white[0], 0);
    EXPECT_GT(white[1], 300) << "the second line, below";
    EXPECT_EQ(yellow[1], 0);
    EXPECT_GT(black, 300) << "the outline";
    EXPECT_EQ(renderer->Stats().drawCalls, 1) << "every glyph of every label in one draw";

    label.Object().SetPosition({8, 2, -8});
    renderer->Draw(ScreenSize);
    EXPECT_EQ(renderer->Stats().drawCalls, 0) << "behind the camera";
}

TEST_F(RendererTest, AnIconIsDrawnOnceForEachPathAndSizeAndFillsItsPicture) {
    const auto folder = std::filesystem::temp_directory_path() / ("icons-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Models");
    std::ofstream(folder / "Models/Berry.json")
        << R"({"shapes": [{"kind": "ellipsoid", "at": [5, 0.3, 0], "size": [0.6, 0.3, 0.3], "color": "#E8262B"}],
              "icon": {"yaw": 180, "pitch": 0}})";
    std::ofstream(folder / "Models/Nothing.json") << R"({"shapes": []})";
    device.resourceFolder = folder;

    renderer->Draw(ScreenSize);
    const Bitmap icon = renderer->CaptureIcon("Models/Berry", {64, 64});
    ASSERT_EQ(icon.size, Pixels(64, 64));
    EXPECT_EQ(renderer->Stats().iconsDrawn, 1);
    const Color middle = icon.At({32, 32});
    EXPECT_GT(middle.r, 0.5f);
    EXPECT_LT(middle.g, 0.3f);
    EXPECT_EQ(middle.a, 1);
    EXPECT_EQ(icon.At({1, 1}).a, 0) << "clear round the model";
    // A berry twice as wide as it is tall, wherever it lies in its recipe, spans the width of the picture.
    EXPECT_GT(icon.At({3, 32}).a, 0.5f);
    EXPECT_GT(icon.At({60, 32}).a, 0.5f);
    EXPECT_EQ(icon.At({32, 8}).a, 0);

    EXPECT_EQ(renderer->CaptureIcon("Models/Berry", {64, 64}).rgba, icon.rgba);
    EXPECT_EQ(renderer->Stats().iconsDrawn, 1) << "kept";
    EXPECT_EQ(renderer->CaptureIcon("Models/Berry", {32, 32}).size, Pixels(32, 32));
    EXPECT_EQ(renderer->Stats().iconsDrawn, 2) << "another size is another picture";
    EXPECT_THROW(renderer->CaptureIcon("Models/Missing", {32, 32}), DataError);
    const Bitmap nothing = renderer->CaptureIcon("Models/Nothing", {8, 8});
    EXPECT_TRUE(std::ranges::all_of(nothing.rgba, [](std::uint8_t value) { return value == 0; }))
        << "a recipe without shapes is a clear picture";
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Engine::Testing
