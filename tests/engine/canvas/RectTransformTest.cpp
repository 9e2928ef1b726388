/*
 * Checks where widgets end up, by numbers alone and without painting. One test compares screen
 * rectangles over several screen shapes, the others work in canvas units relative to the parent. A
 * widget's place follows from its anchor, its pivot and its anchored position, and the tests
 * change the screen, the parent or the children and see that these still agree. Changes of the
 * screen and layout groups take effect through Canvas::LayOutAll, which has to run before the
 * rectangles are read.
 */
#include "tests/engine/canvas/CanvasFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class RectTransformTest : public CanvasFixture {};

// The default of half a pixel or unit absorbs rounding in the scaled values. A failure is reported
// at these lines, so callers that loop over cases add a trace to tell which one it was.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 0.5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(RectTransformTest, WidgetsKeepToTheEdgesTheyAreAnchoredToOnEveryScreenShape) {
    struct Case {
        Pixels screen;
        Vector2 canvasSize;
    };
    // The scale is the smaller of width / 1080 and height / 1920, so the whole design fits and the
    // canvas grows in the other direction. For 1920 by 1080 it is 1080 / 1920 = 0.5625, and the
    // canvas becomes 1920 / 0.5625, about 3413 units wide.
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}}, // the design's shape
        {{540, 960}, {1080, 1920}},   // the same, smaller
        {{1080, 2400}, {1080, 2400}}, // taller: more room above and below
        {{1440, 1920}, {1440, 1920}}, // wider: more room at the sides
        {{1920, 1080}, {1920 * 1920 / 1080.0f, 1920}},
    };
    SceneObject& corner =
        AddWidget(root, "Settings", {.at = {60, -60}, .size = {120, 120}, .anchor = Anchor::TopLeft, .pivot = {0, 1}});
    SceneObject& middle = AddWidget(root, "Play", {.at = {0, -200}, .size = {400, 160}});
    // Along a stretched side the size is added to the parent's: -40 leaves the bar 40 units
    // narrower than the canvas, 20 at each end.
    SceneObject& bar =
        AddWidget(root, "Bar", {.size = {-40, 100}, .anchor = Anchor::StretchBottom, .pivot = {0.5f, 0}});
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.screen.x << " x " << test.screen.y);
        device.screenSize = test.screen;
        // The widgets are made once and laid out again for each screen, so nothing may be left
        // over from the screen before.
        Canvas::LayOutAll();
        // The height works for each case here, since the expected canvas height already allows for
        // taller screens.
        const float scale = static_cast<float>(test.screen.y) / test.canvasSize.y;
        ExpectNear(Canvas::Size(), test.canvasSize);
        EXPECT_NEAR(Canvas::Scale(), scale, 1e-4f);
        const Vector2 top(0, static_cast<float>(test.screen.y));

        const Rect settings = corner.Require<RectTransform>().ScreenRect();
        // The pivot is the top left corner, 60 units in and 60 down. With a size of 120 that spans
        // 60 to 180 from both edges, or 30 to 90 pixels on the half-size screen.
        ExpectNear(settings.min, top + Vector2(60, -180) * scale);
        ExpectNear(settings.max, top + Vector2(180, -60) * scale);

        const Rect play = middle.Require<RectTransform>().ScreenRect();
        ExpectNear(play.Center(), Vector2(test.screen) * 0.5f + Vector2(0, -200) * scale);
        ExpectNear(play.Size(), Vector2(400, 160) * scale);

        const Rect stretched = bar.Require<RectTransform>().ScreenRect();
        ExpectNear(stretched.min, Vector2(20, 0) * scale);
        ExpectNear(stretched.max, Vector2(static_cast<float>(test.screen.x) - 20 * scale, 100 * scale));
        EXPECT_NEAR(bar.Require<RectTransform>().AnchoredPosition().y, 0, 1e-3f);
    }
}

TEST_F(RectTransformTest, AnchoredPositionAndSizeSurviveTheParentChangingSize) {
    SceneObject& panel = AddWidget(root, "Panel", {.size = {800, 600}});
    SceneObject& close =
        AddWidget(panel, "Close", {.at = {-20, -20}, .size = {100, 100}, .anchor = Anchor::TopRight, .pivot = {1, 1}});
    auto& rect = close.Require<RectTransform>();
    // The panel's top right corner is at (400, 300) from its middle, and 20 units back from it on
    // both axes gives (380, 280).
    EXPECT_EQ(Vector2(close.LocalPosition()), Vector2(380, 280));
    // The corner moves to (500, 500). The anchored position is what is kept, so the local position
    // has to follow to 480, and at once, with no layout call between.
    panel.Require<RectTransform>().SetSize({1000, 1000});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-20, -20));
    EXPECT_EQ(Vector2(close.LocalPosition()), Vector2(480, 480));

    rect.SetAnchoredPosition({-40, -10});
    EXPECT_EQ(Vector2(close.LocalPosition()), Vector2(460, 490));
    // With the pivot at the top right corner, the rectangle lies wholly to the left of it and
    // below.
    EXPECT_EQ(rect.LocalRect().min, Vector2(-100, -100));
    EXPECT_EQ(rect.LocalRect().max, Vector2(0, 0));
}

TEST_F(RectTransformTest, TweensMoveAndResizeByTheAnchoredPosition) {
    SceneObject& popup = AddWidget(root, "Popup", {.at = {0, -2000}, .size = {600, 400}});
    auto& rect = popup.Require<RectTransform>();
    Tweens::AnchoredMoveY(rect, 100, 0.5f);
    Tweens::Resize(rect, {800, 500}, 0.5f);
    // Forty frames outlast the half second of both tweens. The values are then compared exactly,
    // so a tween must finish on its target and not just near it.
    for (int frame = 0; frame < 40; ++frame)
        RunFrame();
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 100));
    EXPECT_EQ(rect.Size(), Vector2(800, 500));
}

TEST_F(RectTransformTest, RowsColumnsAndGridsPlaceTheirShownChildren) {
    struct Case {
        const char* name;
        LayoutGroup::Settings settings;
        std::vector<Vector2> expectedCenters;
    };
    // For the centred row, the shown widths 140, 140, 80 and 140 and three gaps of 20 make 560.
    // The row starts at -280, so the centres are -210, -50, 80 and 210. From the left it starts at
    // -500 + 10 = -490 and the first centre is -420. The column starts at the top, 300, so its
    // first centre is 300 - 45 = 255.
    const Case cases[] = {
        {"a centred row", {.arrangement = Arrangement::Row, .spacing = 20}, {{-210, 0}, {-50, 0}, {80, 0}, {210, 0}}},
        {"a row from the left",
         {.arrangement = Arrangement::Row, .spacing = 20, .padding = 10, .alignment = Alignment::Start},
         {{-420, 0}, {-260, 0}, {-130, 0}, {0, 0}}},
        {"a column from the top",
         {.arrangement = Arrangement::Column, .spacing = 10, .alignment = Alignment::Start},
         {{0, 255}, {0, 155}, {0, 60}, {0, -35}}},
        {"a grid of two columns",
         {.arrangement = Arrangement::Grid, .spacing = 10, .cellSize = {200, 100}, .columns = 2},
         {{-105, 55}, {105, 55}, {-105, -55}, {105, -55}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& group = AddWidget(root, "Group", {.size = {1000, 600}});
        std::vector<SceneObject*> cells;
        // One cell differs in size, so a layout that assumed equal children would put it and those
        // after it in the wrong place.
        for (int index = 0; index < 5; ++index)
            cells.push_back(&AddWidget(group, "Cell", {.size = index == 3 ? Vector2(80) : Vector2(140, 90)}));
        // A hidden child takes no room.
        cells[1]->Hide();
        group.Add<LayoutGroup>(test.settings);
        Canvas::LayOutAll();
        // The hidden cell is left out, and the expected centres are for these four in order.
        const SceneObject* shown[] = {cells[0], cells[2], cells[3], cells[4]};
        for (std::size_t index = 0; index < std::size(shown); ++index) {
            const Rect rect = shown[index]->Require<RectTransform>().LocalRect();
            // The local position is that of the pivot, so the rectangle's own centre is added to
            // compare middles whatever the pivot is.
            const Vector2 center = Vector2(shown[index]->LocalPosition()) + rect.Center();
            ExpectNear(center, test.expectedCenters[index]);
        }
        // Each case starts with a group of its own, with the one before it gone from the root.
        group.Destroy();
        SceneObject::DestroyDoomed();
    }
}

} // namespace
} // namespace Engine::Testing
