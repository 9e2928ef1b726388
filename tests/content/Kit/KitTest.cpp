/*
 * Builds the kit's widgets under the fixture's root, touches them as a finger would and reads back
 * click counts, label text, sprites and dot colours. Click handlers add to counters local to the
 * test, so a touch that goes to the wrong widget shows as a wrong count. Sizes and places given to
 * the kit are in canvas units, while taps and drags are in screen units, so their offsets are
 * multiplied by Canvas::Scale() first.
 */
#include "content/Kit/Kit.h"
#include "tests/engine/canvas/CanvasFixture.h"

#include <gtest/gtest.h>

namespace Zorvek::Content::kit {
namespace {

class KitTest : public Engine::Testing::CanvasFixture {};

TEST_F(KitTest, APopupTakesEveryTouchBehindItButItsOwnButtonsWork) {
    int behind = 0;
    int yes = 0;
    Button(root, "Play", {.text = "PLAY", .tone = Tone::Green}).Require<Engine::Button>().onClick.Add([&behind] {
        ++behind;
    });
    SceneObject& popup = Popup(root, "Pause", {.title = "LEAVE THE LEVEL?"});
    SceneObject& button = Button(popup, "Yes", {.text = "YES", .tone = Tone::Red, .at = {-200, -300}});
    button.Require<Engine::Button>().onClick.Add([&yes] { ++yes; });
    Tap(Vector2(Canvas::ScreenSize()) * 0.5f);
    Tap(button);
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(LabelOf(*popup.Find("Title")).Text(), "LEAVE THE LEVEL?");
}

TEST_F(KitTest, ASmallButtonStillTakesAFingerSizedTouch) {
    int clicks = 0;
    SceneObject& button = Button(root, "Close", {.tone = Tone::Grey, .size = {80, 80}, .icon = {"UI/Icons/Home"}});
    button.Require<Engine::Button>().onClick.Add([&clicks] { ++clicks; });
    const float scale = Canvas::Scale();
    // The touch area is centred on the button and reaches half of LeastTouchSide each way: 0.45 of
    // it falls just inside, 0.55 just outside, so the count stays at 1.
    Tap(Middle(button) + Vector2(LeastTouchSide * 0.45f * scale, 0));
    EXPECT_EQ(clicks, 1);
    Tap(Middle(button) + Vector2(LeastTouchSide * 0.55f * scale, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, EveryPictureTheKitUsesIsThere) {
    device.resourceFolder = Tests::PhoneSettings::BuiltResourceFolder();
    for (const Tone tone : {Tone::Green, Tone::Yellow, Tone::Blue, Tone::Purple, Tone::Grey, Tone::Red}) {
        EXPECT_TRUE(FaceOf(tone).Exists()) << FaceOf(tone).path;
        EXPECT_TRUE(BarOf(tone).Exists()) << BarOf(tone).path;
    }
    SceneObject& ad = Button(root, "Bonus", {.text = "BONUS x2", .tone = Tone::Yellow, .showsAd = true});
    Counter(root, "Coins", {.text = "1240"});
    Bar(root, "Progress", {.amount = 0.5f});
    Cell(root, "Apple", {.icon = {"UI/Icons/Star"}, .text = "3"});
    Popup(root, "Popup", {.title = "TITLE"});
    EXPECT_EQ(ad.Find("Icon")->Require<Image>().sprite.path, "UI/Icons/Play Mark");
    // An image with no sprite passes; one that names a picture must find it in the built
    // resources.
    for (const Image* image : root.GetAllInChildren<Image>())
        EXPECT_TRUE(!image->sprite || image->sprite.Exists()) << image->sprite.path;
}

TEST_F(KitTest, PageDotsFollowTheListFromSwipeToSwipe) {
    SceneObject& shop = AddWidget(root, "Skins", {.size = {900, 600}});
    shop.Add<Graphic>().blocksTouches = true;
    shop.Add<SoftMask>();
    auto& list = shop.Add<PagedList>();
    for (int page = 0; page < 4; ++page)
        AddWidget(shop, "Page", {.anchor = Anchor::Stretch});
    const PageDotsLook look;
    SceneObject& dots = PageDots(root, "Dots", list, look);
    // Finds the current dot by its colour alone and gives its place from 0, or -1 if no dot has
    // that colour.
    const auto currentDot = [&dots, &look] {
        int current = -1;
        int index = 0;
        for (const auto& dot : dots.Children()) {
            if (dot->Require<Image>().color == look.current)
                current = index;
            ++index;
        }
        return current;
    };
    EXPECT_EQ(dots.Children().size(), 4u);
    EXPECT_EQ(currentDot(), 0);
    const Vector2 middle = Middle(shop);
    // Drags left by 500 of the page's 900 units, more than half a page, which moves on by one.
    Drag(middle, middle - Vector2(500 * Canvas::Scale(), 0));
    EXPECT_EQ(currentDot(), 1);
    list.JumpToPage(3);
    EXPECT_EQ(currentDot(), 3);
}

} // namespace
} // namespace Zorvek::Content::kit
