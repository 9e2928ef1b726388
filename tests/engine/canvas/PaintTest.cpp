/*
 * Paints canvases offscreen into a small bitmap and checks colours at chosen points. A test builds
 * widgets under the fixture's root, calls Paint, and reads the picture with At, which takes canvas
 * units from the middle with y upward. The picture is a tenth of the design's size, so a point
 * stands for a cell of 10 by 10 units and the points keep clear of edges accordingly. The drawing
 * is shared by the whole suite, while each test has its own device, scene and resource folder.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "tests/engine/canvas/CanvasFixture.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// A tenth of the design's size: one pixel to ten canvas units.
constexpr Pixels ScreenSize{108, 192};

class PaintTest : public CanvasFixture {
protected:
    // One drawing serves all the tests, so that it is set up only once. It is released here at the
    // end of the suite rather than when the program's statics are destroyed.
    static void SetUpTestSuite() { drawing = std::make_unique<OffscreenDrawing>(ScreenSize); }
    static void TearDownTestSuite() { drawing.reset(); }
    // The screen size has to match the drawing's, because At works out its pixels from ScreenSize.
    PaintTest() {
        device.screenSize = ScreenSize;
        device.resourceFolder = resources.Path();
        // A 100-unit square: a red frame 10 units wide round a blue middle.
        Zorvek::Tests::WriteFile(resources.Path() / "Frame.svg",
                                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                 R"(<rect width="100" height="100" fill="#FF0000"/>)"
                                 R"(<rect x="10" y="10" width="80" height="80" fill="#0000FF"/></svg>)");
    }

    // Draws the scene as it stands and reads it back. No frame of the loop is run here, so input
    // and animation move on only when a test runs frames itself.
    Bitmap Paint() {
        drawing->renderer.Draw(ScreenSize);
        return drawing->renderer.CaptureScreen();
    }
    // The colour at a point of the canvas, in units from its middle.
    static Color At(const Bitmap& picture, Vector2 units) {
        // The middle of the canvas is pixel (54, 96). A point at (-350, 0) becomes 54 - 35 = 19,
        // so it reads pixel (19, 96).
        const Vector2 pixel = Vector2(ScreenSize) * 0.5f + units * 0.1f;
        return picture.At(Pixels(glm::floor(pixel)));
    }
    // The channels are added up, so a pure blue or pure red counts as lit just as white does.
    static bool IsLit(Color color) { return color.r + color.g + color.b > 0.5f; }

    Zorvek::Tests::TemporaryFolder resources;
    static inline std::unique_ptr<OffscreenDrawing> drawing;
};

TEST_F(PaintTest, FillAmountsShowTheirShareOfAnImage) {
    struct Case {
        const char* name;
        Fill fill;
        float amount;
        std::vector<Vector2> lit;
        std::vector<Vector2> dark;
    };
    // The image is 800 units square about the middle.
    const Case cases[] = {
        {"a quarter from the left", Fill::LeftToRight, 0.25f, {{-350, 0}, {-250, 300}}, {{-150, 0}, {300, 0}}},
        {"half from the bottom", Fill::BottomToTop, 0.5f, {{0, -300}, {300, -50}}, {{0, 50}, {-300, 300}}},
        {"a quarter turn from twelve", Fill::Clockwise, 0.25f, {{200, 200}, {50, 350}}, {{-200, 200}, {200, -200}}},
        {"three quarters of a turn", Fill::Clockwise, 0.75f, {{-200, -200}, {200, -200}}, {{-200, 200}}},
        {"none at all", Fill::LeftToRight, 0, {}, {{-390, 0}, {0, 0}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& object = AddWidget(root, "Fill", {.size = {800, 800}});
        Image& image = object.Add<Image>();
        image.fill = test.fill;
        image.fillAmount = test.amount;
        const Bitmap picture = Paint();
        for (const Vector2 point : test.lit)
            EXPECT_TRUE(IsLit(At(picture, point))) << point.x << ", " << point.y;
        for (const Vector2 point : test.dark)
            EXPECT_FALSE(IsLit(At(picture, point))) << point.x << ", " << point.y;
        // The widget is removed before the next case, whose dark points it could otherwise cover.
        object.Destroy();
        SceneObject::DestroyDoomed();
    }
}

TEST_F(PaintTest, ASlicedImageKeepsItsBordersAndAPlainOneStretches) {
    SceneObject& sliced = AddWidget(root, "Sliced", {.at = {0, 400}, .size = {800, 400}});
    // The border is in canvas units and stays 10 wide however large the image is. The plain image
    // below scales its 10 of 100 to 80 of 800 across.
    sliced.Add<Image>(Sprite{"Frame"}).border = 10;
    SceneObject& stretched = AddWidget(root, "Stretched", {.at = {0, -400}, .size = {800, 400}});
    stretched.Add<Image>(Sprite{"Frame"});
    const Bitmap picture = Paint();
    const auto isRed = [](Color color) { return color.r > 0.8f && color.b < 0.2f; };
    const auto isBlue = [](Color color) { return color.b > 0.8f && color.r < 0.2f; };
    // 35 units in from the left: inside the sliced frame's 10 units, within the stretched one's 80.
    EXPECT_TRUE(isBlue(At(picture, {-365, 400})));
    EXPECT_TRUE(isRed(At(picture, {-365, -400})));
    // At this scale the border is a single pixel: the image starts at pixel 14, and -396 gives 54
    // - 39.6 = 14.4, which is rounded down to that one.
    EXPECT_TRUE(isRed(At(picture, {-396, 400})));
    EXPECT_TRUE(isBlue(At(picture, {0, 400})));
}

TEST_F(PaintTest, ALabelShrinksToStayInsideItsRectangle) {
    SceneObject& object = AddWidget(root, "Title", {.size = {500, 120}});
    // The text is too wide for 500 units at size 100, so it must shrink, yet it may not go so far
    // down that letters are cut off.
    Label& label = object.Add<Label>("A LONG TITLE THAT DOES NOT FIT", TextStyle{.size = 100, .minScale = 0.2f});
    EXPECT_LT(label.Layout().Scale(), 1);
    EXPECT_FALSE(label.Layout().Truncated());
    const Bitmap picture = Paint();
    // The rectangle is in screen pixels, like the loops below: 500 by 120 units come out as 50 by
    // 12 pixels.
    const Rect inside = object.Require<RectTransform>().ScreenRect();
    int litInside = 0;
    for (int y = 0; y < ScreenSize.y; ++y) {
        for (int x = 0; x < ScreenSize.x; ++x) {
            if (!IsLit(picture.At({x, y})))
                continue;
            // The centre of the pixel is tested, not its corner, so pixels along the rectangle's
            // edges fall clearly on one side.
            const Vector2 middle(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            EXPECT_TRUE(inside.Contains(middle)) << x << ", " << y;
            ++litInside;
        }
    }
    // Without this an empty picture would pass, as no lit pixel would ever be checked.
    EXPECT_GT(litInside, 20);

    // Without markup turned on, a tag is shown as written.
    label.SetText("<color=#FF0000>A</color>");
    EXPECT_GT(label.Layout().Glyphs().size(), 1u);
    // The style is changed in place with no call to tell the label, and the next Layout() must
    // still notice. The tag then disappears and only the A is left.
    label.style.markup = true;
    EXPECT_EQ(label.Layout().Glyphs().size(), 1u);
}

// The walks keep what they found of each widget's components and rectangle: a graphic added later, and a parent
// resized between frames, must still show.
TEST_F(PaintTest, AGraphicAddedLaterAndAParentResizedBetweenFramesShow) {
    SceneObject& late = AddWidget(root, "Late", {.at = {-300, 0}, .size = {200, 200}});
    SceneObject& parent = AddWidget(root, "Parent", {.at = {300, 0}, .size = {200, 200}});
    AddWidget(parent, "Stretched", {.anchor = Anchor::Stretch}).Add<Image>();
    // The first picture is needed for more than its two checks: it lets the walks store what they
    // find, so the second one shows whether a stale result is used.
    const Bitmap first = Paint();
    EXPECT_FALSE(IsLit(At(first, {-300, 0})));
    EXPECT_FALSE(IsLit(At(first, {300, 150})));

    late.Add<Image>();
    // The parent grows from 100 to 200 units above its middle. The point at 150 therefore turns
    // from dark to lit, and the one at 250 stays outside.
    parent.Require<RectTransform>().SetSize({200, 400});
    const Bitmap second = Paint();
    EXPECT_TRUE(IsLit(At(second, {-300, 0})));
    EXPECT_TRUE(IsLit(At(second, {300, 150})));
    EXPECT_FALSE(IsLit(At(second, {300, 250})));
}

TEST_F(PaintTest, AHeldButtonShrinksAndDarkens) {
    int clicks = 0;
    SceneObject& button = AddButton(root, "Button", {.size = {600, 600}}, clicks);
    // Taken before the touch, as the reference for both the brightness and the outline.
    const Bitmap before = Paint();
    Down(Middle(button));
    const Bitmap held = Paint();
    EXPECT_LT(At(held, {0, 0}).r, At(before, {0, 0}).r - 0.1f);
    // The button's left edge is at -300, so this point is in its outermost column of pixels, the
    // first to go dark when it shrinks.
    EXPECT_TRUE(IsLit(At(before, {-295, 0})));
    EXPECT_FALSE(IsLit(At(held, {-295, 0})));
    // The click is raised while the counter, which the handler holds by reference, is still in
    // scope.
    Up(Middle(button));
}

TEST_F(PaintTest, ACameraPictureShowsWhatItsCameraSeesAtItsOwnSizeFromTheFirstFrame) {
    SceneObject eye("Eye");
    // Nothing stands in front of this camera, so its picture is the green background throughout.
    Camera& camera = eye.Add<Camera>(Camera::Settings{.background = Color::Rgb(0x00FF00), .drawsIntoPicture = true});
    SceneObject& object = AddWidget(root, "Preview", {.size = {400, 300}});
    object.Add<CameraPicture>().camera = camera;
    // The size must be known before the camera is drawn: 400 by 300 units are 40 by 30 pixels, and
    // the very first picture has to come out at that size.
    Bitmap picture = Paint();
    EXPECT_EQ(camera.pictureSize, Pixels(40, 30));
    EXPECT_EQ(drawing->renderer.CapturePicture(camera).size, Pixels(40, 30));
    const Color shown = At(picture, {0, 0});
    EXPECT_GT(shown.g, 0.9f);
    EXPECT_LT(shown.r, 0.1f);
    EXPECT_FALSE(IsLit(At(picture, {0, 250})));

    object.Require<RectTransform>().SetSize({200, 100});
    picture = Paint();
    EXPECT_EQ(drawing->renderer.CapturePicture(camera).size, Pixels(20, 10)) << "resized in the same frame";
    // The old half width of 200 would still cover this point, the new one of 100 does not.
    EXPECT_FALSE(IsLit(At(picture, {150, 0})));
}

TEST_F(PaintTest, AnEffectOnTheCanvasIsPaintedThereInCanvasUnitsAndClippedByMasks) {
    // One particle that stands still and far outlives the time simulated, so the picture shows a
    // plain disc of known size and place.
    ParticleRecipe still;
    still.bursts = {{0, 1}};
    still.lifetime = {10, 10};
    still.speed = {0, 0};
    still.size = {300, 300};
    still.look = ParticleLook::Disc;
    still.startColor = Color::Rgb(0xFF0000);
    const auto effectAt = [&](SceneObject& parent, Vector2 at) -> ParticleSystem& {
        ParticleSystem& effect = AddWidget(parent, "Effect", {.at = at}).Add<ParticleSystem>(still);
        // The burst has to be simulated before anything is painted, because Paint does not advance
        // the effect.
        effect.Simulate(0.1f);
        return effect;
    };
    effectAt(root, {200, 300});
    // A camera that would see the effect, were effects on a canvas in the world.
    SceneObject eye("Eye");
    eye.SetPosition({200, 300, -100});
    Camera& camera = eye.Add<Camera>(Camera::Settings{.background = Colors::Black, .drawsIntoPicture = true});
    // The size is set by hand, as no widget shows this camera's picture and would set it.
    camera.pictureSize = {16, 16};
    // A second effect in a masked widget 100 units across, its disc three times as wide.
    SceneObject& masked = AddWidget(root, "Masked", {.at = {-200, -400}, .size = {100, 100}});
    // With no soft edge the mask cuts sharply, so points just inside keep their full red.
    masked.Add<SoftMask>().softEdge = 0;
    effectAt(masked, {});

    const Bitmap picture = Paint();
    const auto isRed = [](Color color) { return color.r > 0.8f && color.g < 0.2f; };
    EXPECT_TRUE(isRed(At(picture, {200, 300})));
    // This is (80, -60) from the centre, a distance of 100 and inside the radius of 150. The point
    // checked next is 180 away.
    EXPECT_TRUE(isRed(At(picture, {280, 240})));
    EXPECT_FALSE(IsLit(At(picture, {380, 300}))) << "a disc 300 units across";
    EXPECT_FALSE(IsLit(At(picture, {200, 100})));
    EXPECT_TRUE(isRed(At(picture, {-200, -400})));
    EXPECT_TRUE(isRed(At(picture, {-160, -360})));
    // 80 units from the centre is well within the disc but beyond the mask's half width of 50, so
    // only the mask can make it dark.
    EXPECT_FALSE(IsLit(At(picture, {-120, -400}))) << "outside the mask";
    EXPECT_FALSE(IsLit(At(picture, {-200, -320})));
    const Bitmap seen = drawing->renderer.CapturePicture(camera);
    ASSERT_EQ(seen.size, Pixels(16, 16));
    EXPECT_FALSE(IsLit(seen.At({8, 8}))) << "cameras leave effects on a canvas alone";
}

TEST_F(PaintTest, AGlowOnTheCanvasAddsItsLight) {
    AddWidget(root, "Blue", {.size = {600, 600}}).Add<Image>(Sprite{}, Color::Rgb(0x0000FF));
    // A single still particle again, this time with the glow look and laid over a blue image.
    ParticleRecipe glow;
    glow.bursts = {{0, 1}};
    glow.lifetime = {10, 10};
    glow.speed = {0, 0};
    glow.size = {400, 400};
    glow.look = ParticleLook::Glow;
    glow.startColor = Color::Rgb(0xFF0000);
    AddWidget(root, "Glow", {}).Add<ParticleSystem>(glow).Simulate(0.1f);
    const Color shown = At(Paint(), {0, 0});
    // Both channels must be high at once. Ordinary blending would lower the blue as the red rises,
    // while adding light leaves it as it was.
    EXPECT_GT(shown.r, 0.8f);
    EXPECT_GT(shown.b, 0.8f) << "the blue beneath still shows through";
}

TEST_F(PaintTest, ASoftMaskFadesWhatItShowsTowardItsEdges) {
    SceneObject& masked = AddWidget(root, "Masked", {.size = {800, 800}});
    masked.Add<SoftMask>().softEdge = 100;
    // The image is larger than the mask on all sides, so any darkness at the points below comes
    // from the mask and not from the image's own edge.
    AddWidget(masked, "White", {.size = {1000, 1000}}).Add<Image>();
    const Bitmap picture = Paint();
    EXPECT_GT(At(picture, {0, 0}).r, 0.95f);
    EXPECT_GT(At(picture, {-250, 0}).r, 0.95f);
    // The mask's edge is at -400 and the fade is 100 wide, so -375 is 25 units in, a quarter of
    // the way. The range leaves the curve open: a straight fade gives 0.25 and a smoothstep about
    // 0.16.
    const float nearEdge = At(picture, {-375, 0}).r;
    EXPECT_GT(nearEdge, 0.1f);
    EXPECT_LT(nearEdge, 0.5f) << "a quarter of the way into the fade";
    EXPECT_LT(At(picture, {0, 395}).r, 0.15f);
    EXPECT_FALSE(IsLit(At(picture, {-420, 0})));
}

TEST_F(PaintTest, ASlicedImageFilledFromTheLeftKeepsItsRightEnd) {
    // A 200 by 100 pill whose ends, 50 units each, are red about a blue middle.
    Zorvek::Tests::WriteFile(resources.Path() / "Ends.svg",
                             R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                             R"(<rect width="200" height="100" fill="#FF0000"/>)"
                             R"(<rect x="50" width="100" height="100" fill="#0000FF"/></svg>)");
    // The bar reaches from -400 to 400, and half of it ends at 0. The picture is laid out anew in
    // those 400 units, with its right end from -50 to 0. Were the full bar simply cut off at 0,
    // the point at -25 would show the blue middle.
    Image& image = AddWidget(root, "Bar", {.size = {800, 200}}).Add<Image>(Sprite{"Ends"});
    image.border = 50;
    image.fill = Fill::LeftToRight;
    image.fillAmount = 0.5f;
    const Bitmap picture = Paint();
    const auto isRed = [](Color color) { return color.r > 0.8f && color.b < 0.2f; };
    const auto isBlue = [](Color color) { return color.b > 0.8f && color.r < 0.2f; };
    EXPECT_TRUE(isRed(At(picture, {-375, 0})));
    EXPECT_TRUE(isBlue(At(picture, {-200, 0})));
    EXPECT_TRUE(isRed(At(picture, {-25, 0}))) << "the end comes along to where the fill stops";
    EXPECT_FALSE(IsLit(At(picture, {25, 0})));
}

TEST_F(PaintTest, AnImageOfAModelRecipeShowsItsIconDrawnOnce) {
    std::filesystem::create_directories(resources.Path() / "Models");
    Zorvek::Tests::WriteFile(resources.Path() / "Models/Berry.json",
                             R"({"shapes": [{"kind": "ellipsoid", "at": [0, 0.3, 0], "size": [0.6, 0.3, 0.3],)"
                             R"( "color": "#E8262B"}], "icon": {"yaw": 180, "pitch": 0}})");
    Zorvek::Tests::WriteFile(resources.Path() / "Models/Broken.json", R"({"shapes": [{"kind": "pyramid"}]})");
    // The model is 0.6 wide and 0.3 tall, so with its aspect kept it fills the 600 units across
    // but only about 300 in height. That is why (-270, 0) is lit and (0, 200) is clear.
    AddWidget(root, "Berry", {.size = {600, 600}}).Add<Image>(Sprite{"Models/Berry"}).keepsAspect = true;
    AddWidget(root, "Broken", {.at = {0, 700}, .size = {300, 300}}).Add<Image>(Sprite{"Models/Broken"});
    Bitmap picture = Paint();
    // Only the berry counts: the broken recipe has a shape of unknown kind and gives no icon.
    EXPECT_EQ(drawing->renderer.Stats().iconsDrawn, 1);
    const Color middle = At(picture, {0, 0});
    EXPECT_GT(middle.r, 0.4f);
    EXPECT_LT(middle.g, 0.3f);
    EXPECT_TRUE(IsLit(At(picture, {-270, 0}))) << "twice as wide as tall, it spans the image";
    EXPECT_FALSE(IsLit(At(picture, {0, 200}))) << "clear round the model";
    EXPECT_FALSE(IsLit(At(picture, {0, 700}))) << "a broken recipe shows nothing";

    // The same scene once more, to show that a finished icon is reused and still appears.
    picture = Paint();
    EXPECT_EQ(drawing->renderer.Stats().iconsDrawn, 0) << "kept from the frame before";
    EXPECT_GT(At(picture, {0, 0}).r, 0.4f);
    expectedErrors = 1; // the broken recipe, told once
}

TEST_F(PaintTest, ACanvasOfHigherOrderIsPaintedOnTop) {
    SceneObject top("Top");
    top.Add<Canvas>(1);
    // Red is added before blue, so painting widgets simply in the order they were added would
    // leave blue on top.
    AddWidget(top, "Red", {.size = {400, 400}}).Add<Image>(Sprite{}, Color::Rgb(0xFF0000));
    AddWidget(root, "Blue", {.size = {400, 400}}).Add<Image>(Sprite{}, Color::Rgb(0x0000FF));
    const Color shown = At(Paint(), {0, 0});
    EXPECT_GT(shown.r, 0.9f);
    EXPECT_LT(shown.b, 0.1f);
}

TEST_F(PaintTest, APictureDrawnOverAnotherOfItsOwnAfterSomethingElseStaysOnTopOfThatOnly) {
    // Two frames and a green square between them in the painting order, each overlapping the next by half: the later
    // frame must not be drawn together with the first, under the square.
    AddWidget(root, "Below", {.at = {-200, 0}, .size = {400, 400}}).Add<Image>(Sprite{"Frame"});
    AddWidget(root, "Between", {.size = {400, 400}}).Add<Image>(Sprite{}, Color::Rgb(0x00FF00));
    AddWidget(root, "Above", {.at = {200, 0}, .size = {400, 400}}).Add<Image>(Sprite{"Frame"});
    // A frame beside the rest, which nothing overlaps.
    AddWidget(root, "Aside", {.at = {0, 600}, .size = {200, 200}}).Add<Image>(Sprite{"Frame"});
    const Bitmap picture = Paint();
    // The frames are blue in the middle, so blue at this point would mean that a frame was painted
    // over the square.
    const Color underSquare = At(picture, {-100, 0});
    EXPECT_GT(underSquare.g, 0.9f) << "the square covers the first frame";
    EXPECT_LT(underSquare.b, 0.1f);
    const Color overSquare = At(picture, {100, 0});
    EXPECT_GT(overSquare.b, 0.9f) << "the later frame covers the square";
    EXPECT_LT(overSquare.g, 0.1f);
    EXPECT_GT(At(picture, {-300, 0}).b, 0.9f) << "the first frame shows where nothing covers it";
    EXPECT_GT(At(picture, {0, 600}).b, 0.9f);
}

} // namespace
} // namespace Engine::Testing
