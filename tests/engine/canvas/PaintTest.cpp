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
    static void SetUpTestSuite() { drawing = std::make_unique<OffscreenDrawing>(ScreenSize); }
    static void TearDownTestSuite() { drawing.reset(); }
    PaintTest() {
        device.screenSize = ScreenSize;
        device.resourceFolder = resources.Path();
        // A 100-unit square: a red frame 10 units wide round a blue middle.
        Zorvek::Tests::WriteFile(resources.Path() / "Frame.svg",
                                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                 R"(<rect width="100" height="100" fill="#FF0000"/>)"
                                 R"(<rect x="10" y="10" width="80" height="80" fill="#0000FF"/></svg>)");
    }

    Bitmap Paint() {
        drawing->renderer.Draw(ScreenSize);
        return drawing->renderer.CaptureScreen();
    }
    // The colour at a point of the canvas, in units from its middle.
    static Color At(const Bitmap& picture, Vector2 units) {
        const Vector2 pixel = Vector2(ScreenSize) * 0.5f + units * 0.1f;
        return picture.At(Pixels(glm::floor(pixel)));
    }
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
        object.Destroy();
        SceneObject::DestroyDoomed();
    }
}

TEST_F(PaintTest, ASlicedImageKeepsItsBordersAndAPlainOneStretches) {
    SceneObject& sliced = AddWidget(root, "Sliced", {.at = {0, 400}, .size = {800, 400}});
    sliced.Add<Image>(Sprite{"Frame"}).border = 10;
    SceneObject& stretched = AddWidget(root, "Stretched", {.at = {0, -400}, .size = {800, 400}});
    stretched.Add<Image>(Sprite{"Frame"});
    const Bitmap picture = Paint();
    const auto isRed = [](Color color) { return color.r > 0.8f && color.b < 0.2f; };
    const auto isBlue = [](Color color) { return color.b > 0.8f && color.r < 0.2f; };
    // 35 units in from the left: inside the sliced frame's 10 units, within the stretched one's 80.
    EXPECT_TRUE(isBlue(At(picture, {-365, 400})));
    EXPECT_TRUE(isRed(At(picture, {-365, -400})));
    EXPECT_TRUE(isRed(At(picture, {-396, 400})));
    EXPECT_TRUE(isBlue(At(picture, {0, 400})));
}

TEST_F(PaintTest, ALabelShrinksToStayInsideItsRectangle) {
    SceneObject& object = AddWidget(root, "Title", {.size = {500, 120}});
    Label& label = object.Add<Label>("A LONG TITLE THAT DOES NOT FIT", TextStyle{.size = 100, .minScale = 0.2f});
    EXPECT_LT(label.Layout().Scale(), 1);
    EXPECT_FALSE(label.Layout().Truncated());
    const Bitmap picture = Paint();
    const Rect inside = object.Require<RectTransform>().ScreenRect();
    int litInside = 0;
    for (int y = 0; y < ScreenSize.y; ++y) {
        for (int x = 0; x < ScreenSize.x; ++x) {
            if (!IsLit(picture.At({x, y})))
                continue;
            const Vector2 middle(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            EXPECT_TRUE(inside.Contains(middle)) << x << ", " << y;
            ++litInside;
        }
    }
    EXPECT_GT(litInside, 20);

    // Without markup turned on, a tag is shown as written.
    label.SetText("<color=#FF0000>A</color>");
    EXPECT_GT(label.Layout().Glyphs().size(), 1u);
    label.style.markup = true;
    EXPECT_EQ(label.Layout().Glyphs().size(), 1u);
}

TEST_F(PaintTest, AHeldButtonShrinksAndDarkens) {
    int clicks = 0;
    SceneObject& button = AddButton(root, "Button", {.size = {600, 600}}, clicks);
    const Bitmap before = Paint();
    Down(Middle(button));
    const Bitmap held = Paint();
    EXPECT_LT(At(held, {0, 0}).r, At(before, {0, 0}).r - 0.1f);
    EXPECT_TRUE(IsLit(At(before, {-295, 0})));
    EXPECT_FALSE(IsLit(At(held, {-295, 0})));
    Up(Middle(button));
}

TEST_F(PaintTest, ACameraPictureShowsWhatItsCameraSeesAtItsOwnSize) {
    SceneObject eye("Eye");
    Camera& camera = eye.Add<Camera>(Camera::Settings{.background = Color::Rgb(0x00FF00), .drawsIntoPicture = true});
    SceneObject& object = AddWidget(root, "Preview", {.size = {400, 300}});
    object.Add<CameraPicture>().camera = camera;
    Paint();
    EXPECT_EQ(camera.pictureSize, Pixels(40, 30));
    const Bitmap picture = Paint();
    const Color shown = At(picture, {0, 0});
    EXPECT_GT(shown.g, 0.9f);
    EXPECT_LT(shown.r, 0.1f);
    EXPECT_FALSE(IsLit(At(picture, {0, 250})));
}

TEST_F(PaintTest, ACanvasOfHigherOrderIsPaintedOnTop) {
    SceneObject top("Top");
    top.Add<Canvas>(1);
    AddWidget(top, "Red", {.size = {400, 400}}).Add<Image>(Sprite{}, Color::Rgb(0xFF0000));
    AddWidget(root, "Blue", {.size = {400, 400}}).Add<Image>(Sprite{}, Color::Rgb(0x0000FF));
    const Color shown = At(Paint(), {0, 0});
    EXPECT_GT(shown.r, 0.9f);
    EXPECT_LT(shown.b, 0.1f);
}

} // namespace
} // namespace Engine::Testing
