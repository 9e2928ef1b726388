/*
 * Plays simulated touches against small interfaces and checks which control hears them, in what
 * order, and what is left for the world behind. A test builds widgets under the fixture's root or
 * on a canvas of its own, finds a screen point with Middle or ScreenRect, and sends fingers there
 * with Tap, Down, MoveTo, Up or Drag. Each button is tied to an int of the test, so the count
 * after a gesture tells whether a click got through. Recorder replaces the button where the order
 * of callbacks matters.
 */
#include "tests/engine/canvas/CanvasFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class TouchTest : public CanvasFixture {};

TEST_F(TouchTest, ATappedButtonClicksOnceAndAMissedOneNever) {
    int clicks = 0;
    SceneObject& button = AddButton(root, "Play", {.at = {0, -300}, .size = {400, 160}}, clicks);
    Tap(button);
    EXPECT_EQ(clicks, 1);
    // Half the button's height is 80, so a point 200 from its middle misses it unless the canvas
    // is scaled up by 2.5 or more.
    Tap(Middle(button) + Vector2(0, 200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, TheTopmostGraphicThatBlocksTakesTheTouch) {
    struct Case {
        const char* name;
        bool coverBlocks;
        bool coverOnHigherCanvas;
        int expectedClicks;
    };
    const Case cases[] = {
        {"a blocker drawn after the button", true, false, 0},
        {"a graphic above that lets touches through", false, false, 1},
        {"a blocker on a canvas of higher order, built first", true, true, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Made anew for each case, so a canvas added to it is gone before the next case starts.
        SceneObject screen("Other");
        Canvas* upper = nullptr;
        if (test.coverOnHigherCanvas)
            upper = &screen.Add<Canvas>(5);
        int clicks = 0;
        SceneObject& button = AddButton(root, "Button", {.size = {300, 150}}, clicks);
        // In the third case the button is built after the upper canvas, so only the canvas's
        // order, not the order of building, puts the cover on top.
        SceneObject& coverParent = upper ? screen : root;
        SceneObject& cover = AddWidget(coverParent, "Cover", {.anchor = Anchor::Stretch});
        // The cover is equally see-through in all cases: blocksTouches alone decides whether the
        // button behind it is reached.
        cover.Add<Image>(Sprite{}, Colors::Black.WithAlpha(0.5f)).blocksTouches = test.coverBlocks;
        Tap(button);
        EXPECT_EQ(clicks, test.expectedClicks);
        button.Destroy();
        cover.Destroy();
        // The root outlives the loop, so without this a blocker left from the first case would
        // still cover the second case's button, which expects a click.
        SceneObject::DestroyDoomed();
    }
}

TEST_F(TouchTest, HiddenDisabledAndCoveredButtonsDoNothing) {
    int backClicks = 0;
    int frontClicks = 0;
    SceneObject& back = AddButton(root, "Back", {.size = {300, 150}}, backClicks);
    // Same size and place as the back button but added later, so it lies on top, and the middle of
    // one is the middle of the other.
    SceneObject& front = AddButton(root, "Front", {.size = {300, 150}}, frontClicks);

    // A disabled button still takes the touch, so the one behind it hears nothing either.
    front.Require<Button>().SetEnabled(false);
    Tap(front);
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 0);

    // Hidden, it neither clicks nor covers.
    front.Require<Button>().SetEnabled(true);
    front.Hide();
    Tap(back);
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 1);

    // A button hidden while held does not click when the finger comes up.
    front.Show();
    Down(Middle(front));
    front.Hide();
    // The finger lifts right over the back button, whose count still stays at 1: a release alone,
    // without a press that began there, is no click.
    Up(Middle(back));
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(TouchTest, AButtonPressedNearItsEdgeClicksThoughItShrinksWhileHeld) {
    int clicks = 0;
    SceneObject& button = AddButton(root, "Button", {.size = {300, 150}}, clicks);
    // Measured before the press, while the button still has its full size.
    const Rect rect = button.Require<RectTransform>().ScreenRect();
    // One pixel inside the right edge: once the held button shrinks by more than that on this
    // side, the finger is outside what is drawn, and the click must count all the same.
    Tap({rect.max.x - 1, rect.Center().y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, AHeldButtonLooksPressedAndSlidingOffItCancelsTheClick) {
    int clicks = 0;
    SceneObject& button = AddButton(root, "Button", {.size = {300, 150}}, clicks);
    Down(Middle(button));
    EXPECT_TRUE(button.Require<Button>().IsPressed());
    // Far beyond the button's half height of 75, and the finger lifts there too.
    MoveTo(Middle(button) + Vector2(0, 400));
    Up(Middle(button) + Vector2(0, 400));
    EXPECT_FALSE(button.Require<Button>().IsPressed());
    EXPECT_EQ(clicks, 0);
}

// Hears everything, in order.
class Recorder : public Control {
public:
    // Keeps a reference, so the list must outlive every callback.
    explicit Recorder(std::vector<std::string>& heard) : heard(heard) {}
    bool TakesPresses() const override { return true; }
    bool TakesDrags() const override { return true; }
    void PointerDown(Vector2) override { heard.emplace_back("down"); }
    void PointerUp(Vector2) override { heard.emplace_back("up"); }
    void Click() override { heard.emplace_back("click"); }
    void BeginDrag(Vector2) override { heard.emplace_back("begin drag"); }
    void Drag(Vector2) override {
        // A run of moves is noted once, so the expected list does not depend on how many frames
        // the drag takes. Reading back() needs a list that is not empty, which holds because
        // "down" and "begin drag" come first.
        if (heard.back() != "drag")
            heard.emplace_back("drag");
    }
    void EndDrag(Vector2) override { heard.emplace_back("end drag"); }

private:
    std::vector<std::string>& heard;
};

TEST_F(TouchTest, OnReleaseComePointerUpThenClickThenEndOfDrag) {
    std::vector<std::string> heard;
    SceneObject& surface = AddWidget(root, "Surface", {.size = {800, 800}});
    // Without this the touch would pass through the surface and the recorder would hear nothing.
    surface.Add<Graphic>().blocksTouches = true;
    surface.Add<Recorder>(heard);
    // The surface reaches 400 to each side of its middle, so after moving 100 the finger lifts
    // still on it, and the click comes although there was a drag.
    Drag(Middle(surface), Middle(surface) + Vector2(100, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "begin drag", "drag", "up", "click", "end drag"}));
}

TEST_F(TouchTest, TheStandInForASecondFingerPressesNoButton) {
    int clicks = 0;
    // Fills the screen, so the stand-in's place in the middle is on it.
    AddButton(root, "Everywhere", {.anchor = Anchor::Stretch}, clicks);
    Frame({SecondFingerEvent{true}});
    Frame({SecondFingerEvent{false}});
    // One more frame without events, so that a click arriving a frame late would be counted too.
    Frame({});
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, TwoFingersPressTwoButtonsAtOnce) {
    int leftClicks = 0;
    int rightClicks = 0;
    SceneObject& left = AddButton(root, "Left", {.at = {-300, 0}, .size = {200, 200}}, leftClicks);
    SceneObject& right = AddButton(root, "Right", {.at = {300, 0}, .size = {200, 200}}, rightClicks);
    Down(Middle(left), 1);
    Down(Middle(right), 2);
    EXPECT_TRUE(left.Require<Button>().IsPressed());
    EXPECT_TRUE(right.Require<Button>().IsPressed());
    // Lifted in the opposite order to the presses, so each release has to find its own press by
    // the finger's number.
    Up(Middle(right), 2);
    Up(Middle(left), 1);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(TouchTest, AMaskLetsNoTouchThroughWhereItHides) {
    int clicks = 0;
    SceneObject& window = AddWidget(root, "Window", {.size = {400, 400}});
    // Hides the right half of the window. The button fills the window, so both taps land on it,
    // but only the one a quarter of the way across is on the part that shows.
    window.Add<SoftMask>().CutOff = 0.5f;
    SceneObject& button = AddButton(window, "Button", {.anchor = Anchor::Stretch}, clicks);
    const Rect rect = button.Require<RectTransform>().ScreenRect();
    Tap({rect.min.x + rect.Size().x * 0.75f, rect.Center().y});
    EXPECT_EQ(clicks, 0);
    Tap({rect.min.x + rect.Size().x * 0.25f, rect.Center().y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, ATouchBegunOnAClaimingCanvasIsHiddenFromTheWorldUntilItLifts) {
    struct Case {
        const char* name;
        bool claims;
        bool onPanel;
        // False only when the canvas claims touches and the touch began on its panel.
        bool worldSees;
    };
    const Case cases[] = {
        {"on a claiming canvas's graphic", true, true, false},
        {"beside a claiming canvas's graphic", true, false, true},
        {"on a canvas that does not claim", false, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject console("Console");
        console.Add<Canvas>(5).claimsTouches = test.claims;
        int clicks = 0;
        SceneObject& panel = AddButton(console, "Panel", {.size = {400, 400}}, clicks);
        // The panel reaches 200 to each side of its middle, so 600 to the right is well clear of
        // it.
        const Vector2 from = test.onPanel ? Middle(panel) : Middle(panel) + Vector2(600, 0);
        Down(from);
        EXPECT_EQ(Input::TouchCount(), test.worldSees ? 1 : 0);
        // AllTouches keeps the touch whether or not it is hidden from the world.
        ASSERT_EQ(Input::AllTouches().size(), 1U);
        // Leaving the panel does not give the touch back.
        MoveTo(from + Vector2(700, 0));
        EXPECT_EQ(Input::Touches().size(), test.worldSees ? 1U : 0U);
        Up(from);
        EXPECT_EQ(clicks, test.onPanel ? 1 : 0) << "the interface still hears the touch";
        // The earlier touch has lifted, so its claim must not carry over to this one, which begins
        // off the panel in every case.
        Down(from + Vector2(700, 0));
        EXPECT_EQ(Input::TouchCount(), 1) << "the next touch, begun elsewhere, is the world's";
        Up(from + Vector2(700, 0));
    }
}

} // namespace
} // namespace Engine::Testing
