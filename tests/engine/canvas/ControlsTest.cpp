/*
 * Drives text fields and paged lists through whole frames of device events and checks the state
 * they end in. Touches, typed text and keys go in through the fixture's Frame, so each step also
 * runs the canvas dispatch and the rest of the frame. Touch positions are in screen pixels while
 * widget sizes are in canvas units, so drag lengths are multiplied by Canvas::Scale(). Slides and
 * blinking need time to pass, which the tests give them by running empty frames.
 */
#include "tests/engine/canvas/CanvasFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class ControlsTest : public CanvasFixture {
protected:
    // The image takes the touches that give the field focus, and the label in the child widget
    // shows the text. The limit counts characters, not bytes.
    SceneObject& AddField(int limit = 24) {
        SceneObject& object = AddWidget(root, "Name", {.at = {0, 300}, .size = {600, 120}});
        object.Add<Image>().blocksTouches = true;
        object.Add<TextField>(limit);
        AddWidget(object, "Text", {.anchor = Anchor::Stretch}).Add<Label>("");
        return object;
    }
    void Type(const std::string& text) { Frame({TextEvent{text}}); }
    // Press and release arrive in separate frames, as two distinct events.
    void Press(Key key) {
        Frame({KeyEvent{key, true}});
        Frame({KeyEvent{key, false}});
    }
};

TEST_F(ControlsTest, ATappedTextFieldTakesTheKeyboardAndShowsWhatIsTyped) {
    SceneObject& object = AddField();
    auto& field = object.Require<TextField>();
    // Text that arrives before the field has focus must be dropped, otherwise it would stand in
    // front of "Zorvek" below.
    Type("ignored");
    Tap(object);
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(device.isTextInputOn);
    Type("Zor");
    // A line break inside typed text is neither kept nor taken as a submit: the field still has
    // the keyboard for the Backspace that follows.
    Type("vek\n");
    EXPECT_EQ(field.Text(), "Zorvek");
    EXPECT_EQ(object.GetInChildren<Label>()->Text(), "Zorvek");
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "Zorve");

    int submits = 0;
    field.onSubmit.Add([&submits] { ++submits; });
    Press(Key::Enter);
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(device.isTextInputOn);
    // After the submit the field no longer listens, and it keeps the text it had.
    Type("more");
    EXPECT_EQ(field.Text(), "Zorve");
}

TEST_F(ControlsTest, ATextFieldCountsAndRemovesWholeCharactersUpToItsLimit) {
    SceneObject& object = AddField(4);
    auto& field = object.Require<TextField>();
    Tap(object);
    // The limit of 4 takes n, é, the emoji and a, and drops the b. In UTF-8 the emoji alone is
    // four bytes, so counting or deleting by bytes would stop too early or leave a broken
    // character behind.
    Type("né😀ab");
    EXPECT_EQ(field.Text(), "né😀a");
    Press(Key::Backspace);
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "né");
}

TEST_F(ControlsTest, TheCaretBlinksAfterTheTextOnlyWhileTheFieldHasTheKeyboard) {
    SceneObject& object = AddField();
    auto& field = object.Require<TextField>();
    // The caret is a child of the text widget, so its position is measured there. The field
    // switches it on and off once SetCaret has handed it over.
    SceneObject& caret = AddWidget(*object.Find("Text"), "Caret", {.size = {8, 80}});
    caret.Add<Image>();
    field.SetCaret(caret);
    Frame({});
    EXPECT_FALSE(caret.IsActive());
    Tap(object);
    ASSERT_TRUE(caret.IsActive());
    const float emptyX = caret.Require<RectTransform>().AnchoredPosition().x;
    Type("Zorvek");
    ASSERT_TRUE(caret.IsActive());
    const float typedX = caret.Require<RectTransform>().AnchoredPosition().x;
    EXPECT_GT(typedX, emptyX + 50) << "after the letters";
    // The field is 600 units wide, so its right edge lies 300 from the middle.
    EXPECT_LT(typedX, 300) << "inside the field";

    // Half a second hidden after each half second shown.
    int litFrames = 0;
    // Sixty frames make one full blink, so about 30 are lit whatever phase the count starts in.
    // The tolerance allows for frames at the switching moments.
    for (int frame = 0; frame < 60; ++frame) {
        Frame({});
        litFrames += caret.IsActive() ? 1 : 0;
    }
    EXPECT_NEAR(litFrames, 30, 3);

    Press(Key::Enter);
    // Again a full blink: a caret that still ran would be caught showing in one of these frames.
    for (int frame = 0; frame < 60; ++frame) {
        Frame({});
        EXPECT_FALSE(caret.IsActive());
    }
}

TEST_F(ControlsTest, ATapElsewhereLetsGoOfTheKeyboard) {
    SceneObject& object = AddField();
    Tap(object);
    // The point lies 600 pixels below the middle of the field, well outside it.
    Tap(Middle(object) + Vector2(0, -600));
    EXPECT_FALSE(object.Require<TextField>().IsFocused());
    EXPECT_FALSE(device.isTextInputOn);
}

// A list 1000 units wide with three pages that stretch to its size. The handlers count how often
// the page changes and how often a change comes to its end.
class PagedListTest : public CanvasFixture {
protected:
    PagedListTest() {
        SceneObject& object = AddWidget(root, "Skins", {.size = {1000, 600}});
        object.Add<Graphic>().blocksTouches = true;
        object.Add<SoftMask>();
        list = &object.Add<PagedList>();
        for (int page = 0; page < 3; ++page)
            pages.push_back(&AddWidget(object, "Page", {.anchor = Anchor::Stretch}));
        list->onPageChanged.Add([this] { ++changes; });
        list->onChangeEnd.Add([this] { ++ends; });
    }
    // Thirty frames are enough for a slide or a spring back to finish before positions are read.
    void Settle() {
        for (int frame = 0; frame < 30; ++frame)
            Frame({});
    }
    // The page's place within the list, in canvas units: 0 is the page in view, 1000 the next one
    // to the right.
    float PageX(int page) const { return pages[static_cast<std::size_t>(page)]->LocalPosition().x; }

    PagedList* list = nullptr;
    std::vector<SceneObject*> pages;
    int changes = 0;
    int ends = 0;
};

TEST_F(PagedListTest, ASwipeTurnsOnePageAndAShortOneSpringsBack) {
    const Vector2 middle = Middle(list->Object());
    // The width of the list in screen pixels, since the drags below are given in pixels.
    const float width = 1000 * Canvas::Scale();
    Drag(middle, middle - Vector2(width * 0.4f, 0));
    Settle();
    EXPECT_EQ(list->CurrentPage(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(PageX(1), 0, 0.01f);
    EXPECT_NEAR(PageX(2), 1000, 0.01f);

    // A tenth of the width is too short to turn the page, so the list returns to page 1 and the
    // change counter stays at 1.
    Drag(middle, middle + Vector2(width * 0.1f, 0));
    Settle();
    EXPECT_EQ(list->CurrentPage(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(PageX(1), 0, 0.01f);

    // Past the last page it stops.
    list->JumpToPage(2);
    Drag(middle, middle - Vector2(width * 0.6f, 0));
    Settle();
    EXPECT_EQ(list->CurrentPage(), 2);
    EXPECT_NEAR(PageX(2), 0, 0.01f);
}

TEST_F(PagedListTest, AButtonOnAPageClicksWhenTappedButNotWhenSwiped) {
    int clicks = 0;
    SceneObject& cell = AddButton(*pages[0], "Cell", {.size = {300, 300}}, clicks);
    Tap(cell);
    EXPECT_EQ(clicks, 1);
    const Vector2 middle = Middle(cell);
    // The drag starts on the button, so the list has to take the touch over: the button must lose
    // its press and must not click on release. 400 of 1000 units is enough to turn the page.
    Drag(middle, middle - Vector2(400 * Canvas::Scale(), 0));
    Settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->CurrentPage(), 1);
    EXPECT_FALSE(cell.Require<Button>().IsPressed());
}

TEST_F(PagedListTest, GoingToAPageSlidesThereAndJumpingIsAtOnce) {
    list->GoToPage(2);
    Frame({});
    // After a single frame the page is still on its way, which tells a slide from a jump.
    EXPECT_GT(PageX(2), 0);
    Settle();
    EXPECT_NEAR(PageX(2), 0, 0.01f);
    list->JumpToPage(0);
    EXPECT_NEAR(PageX(0), 0, 0.01f);
    // One change for the slide and one for the jump: passing over page 1 on the way to page 2 does
    // not count.
    EXPECT_EQ(changes, 2);
    // Pages beyond the ends are held to them.
    list->JumpToPage(7);
    EXPECT_EQ(list->CurrentPage(), 2);
}

} // namespace
} // namespace Engine::Testing
