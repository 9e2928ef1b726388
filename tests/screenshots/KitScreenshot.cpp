// The interface kit over a blue sky: a popup with its title ribbon, three item cells with their counts, a coin
// counter, a progress bar and the three kinds of button. Drawn offscreen into kit.png.
#include "content/Kit/Kit.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/support/TestDevice.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Zorvek::Content::kit {
namespace {

constexpr Pixels PictureSize{540, 960};
constexpr Color Sky = Color::Rgb(0x3FA9F5);

TEST(KitScreenshot, PopupCellsCounterBarAndButtons) {
    Tests::TestDevice device;
    device.screenSize = PictureSize;
    Device::SetCurrent(&device);
    Testing::OffscreenDrawing drawing(PictureSize);

    SceneObject root("Screen");
    // The scene holds nothing but the interface, so the camera is here for the colour behind it.
    root.AddChild("Camera").Add<Camera>(Camera::Settings{.background = Sky});
    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();

    // The menu's corners: settings at the top left, the coin balance at the top right.
    Button(canvas, "Settings",
           {.tone = Tone::Blue,
            .at = {105, -105},
            .size = {130, 130},
            .anchor = Anchor::TopLeft,
            .icon = {"UI/Icons/Gear"}});
    // 300 wide and centred 190 from the right, it ends 40 from the edge, as the gear button does
    // on the left: 105 - 130 / 2 = 40.
    Counter(canvas, "Coins", {.text = "1240", .at = {-190, -105}, .size = {300, 92}, .anchor = Anchor::TopRight});

    SceneObject& panel =
        Popup(canvas, "Level Complete", {.title = "LEVEL COMPLETE", .size = {820, 860}, .at = {0, 160}});
    SceneObject& star = AddWidget(panel, "Star", {.at = {0, 170}, .size = {210, 210}, .anchor = Anchor::Top});
    star.Add<Image>(Sprite{"UI/Icons/Star"}, Color::Rgb(0xFFD93B)).keepsAspect = true;
    // Setting the parent again puts a child last, and later children are drawn over earlier ones.
    // The title has to follow the star here, or the star would cover it.
    star.SetParent(panel, Keep::LocalPose);
    // The ribbon goes over the star.
    panel.Find("Title")->SetParent(panel, Keep::LocalPose);
    SceneObject& cells =
        AddWidget(panel, "Cells", {.at = {0, -120}, .size = {740, 250}, .anchor = Anchor::Top, .pivot = {0.5f, 1}});
    // Three cells of 230 and two gaps of 20 take 730 of the row's 740.
    cells.Add<LayoutGroup>(LayoutGroup::Settings{.arrangement = Arrangement::Row, .spacing = 20});
    // The tint is set on the finished cell, through its Icon child. The coin cell below keeps the
    // colour it comes with.
    Cell(cells, "Stars", {.icon = {"UI/Icons/Star"}, .text = "34", .size = {230, 250}})
        .Find("Icon")
        ->Require<Image>()
        .color = Color::Rgb(0xFFD93B);
    Cell(cells, "Bolts", {.icon = {"UI/Icons/Lightning"}, .text = "21", .size = {230, 250}})
        .Find("Icon")
        ->Require<Image>()
        .color = Color::Rgb(0x8FD3FF);
    Cell(cells, "Coins", {.icon = {"UI/Icons/Coin"}, .text = "18", .size = {230, 250}});

    Counter(panel, "Reward", {.text = "+17", .at = {0, -50}, .size = {230, 100}});
    SceneObject& progress =
        Bar(panel, "Progress", {.at = {0, -235}, .size = {640, 52}, .tone = Tone::Green, .amount = 0.68f});
    // A child of the bar, so it moves with it. At 66 above the bar's centre it leaves a gap of 66
    // - 26 - 30 = 10. Its text is written by hand and has to match the bar's amount.
    SceneObject& caption = AddWidget(progress, "Caption", {.at = {0, 66}, .size = {640, 60}});
    caption.Add<Label>("Island 2: 68%", InkText(46)).color = Ink;
    Bar(panel, "Timer", {.at = {0, -330}, .size = {640, 40}, .tone = Tone::Yellow, .amount = 0.35f});

    Button(canvas, "Bonus",
           {.text = "BONUS x2", .tone = Tone::Yellow, .at = {0, -460}, .size = {480, 160}, .showsAd = true});
    Button(canvas, "Play", {.text = "PLAY", .tone = Tone::Green, .at = {0, -650}, .size = {440, 180}, .textSize = 96});
    Button(canvas, "Random", {.text = "RANDOM", .tone = Tone::Blue, .at = {-240, -830}, .size = {400, 150}});
    Button(canvas, "Home", {.tone = Tone::Purple, .at = {280, -830}, .size = {150, 150}, .icon = {"UI/Icons/Home"}});

    // Both the picture and the draw-call figure come from the second frame, so work that only the
    // first frame does stays out of the figure.
    drawing.renderer.Draw(PictureSize);
    drawing.renderer.Draw(PictureSize);
    SavePng(drawing.renderer.CaptureScreen(), "kit.png");
    const FrameStats& stats = drawing.renderer.Stats();
    fmt::print("kit.png: {} draw calls for the 3D picture\n", stats.drawCalls);
    // The device is a local of this test, so the pointer to it is cleared before it goes out of
    // scope.
    Device::SetCurrent(nullptr);
}

} // namespace
} // namespace Zorvek::Content::kit
