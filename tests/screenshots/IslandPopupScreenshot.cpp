// The island of a level dimmed behind a popup: three fruit cells whose icons are drawn from the fruit recipes, the
// coins won, a burst and a glow behind the title, and the ad button beside the one that goes on. Drawn offscreen into
// island-popup.png.
#include "content/Kit/Kit.h"
#include "engine/device/Screen.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/screenshots/IslandScene.h"
#include "tests/support/TestDevice.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace Zorvek::Content::kit {
namespace {

constexpr Pixels PictureSize{540, 960};

TEST(IslandPopupScreenshot, FruitWonOverTheDimmedIsland) {
    // The game's resources, fruit models among them.
    const auto resources =
        std::filesystem::temp_directory_path() / ("island-popup-screenshot-" + std::to_string(getpid()));
    std::filesystem::create_directories(resources);
    for (const auto& entry : std::filesystem::directory_iterator(Tests::TestDevice::BuiltResourceFolder()))
        std::filesystem::create_symlink(entry.path(), resources / entry.path().filename());

    Tests::TestDevice device;
    device.screenSize = PictureSize;
    device.resourceFolder = resources;
    Device::SetCurrent(&device);
    Screen::qualityLevel = 1;
    Testing::OffscreenDrawing drawing(PictureSize);

    SceneObject root("Island");
    Screenshots::BuildIsland(root);

    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    constexpr Vector2 PanelSize{820, 640};
    constexpr Vector2 PanelAt{0, 200};
    SceneObject& panel = Popup(canvas, "Fruit Won", {.title = "GREAT HARVEST", .size = PanelSize, .at = PanelAt});
    SceneObject& popup = *panel.Parent();

    // A burst of colour and a golden glow from the title, over the shade but behind the panel and its ribbon.
    SceneObject& glow = AddWidget(popup, "Glow", {.at = PanelAt + Vector2(0, PanelSize.y * 0.5f + 58)});
    panel.SetParent(popup, Keep::LocalPose);

    SceneObject& cells =
        AddWidget(panel, "Cells", {.at = {0, -130}, .size = {740, 250}, .anchor = Anchor::Top, .pivot = {0.5f, 1}});
    cells.Add<LayoutGroup>(LayoutGroup::Settings{.arrangement = Arrangement::Row, .spacing = 20});
    const std::pair<const char*, const char*> won[] = {{"Apple", "34"}, {"Banana", "21"}, {"Orange", "18"}};
    for (const auto& [fruit, count] : won)
        Cell(cells, fruit, {.icon = {fmt::format("Models/Foods/{}", fruit)}, .text = count, .size = {230, 250}});
    Counter(panel, "Coins", {.text = "+17", .at = {0, 100}, .size = {250, 104}, .anchor = Anchor::Bottom});

    Button(popup, "Bonus",
           {.text = "BONUS x2", .tone = Tone::Yellow, .at = {0, -330}, .size = {480, 160}, .showsAd = true});
    Button(popup, "Collect", {.text = "COLLECT", .tone = Tone::Green, .at = {0, -520}, .size = {420, 150}});

    // The glow takes its place from the laid-out panel, and has been going for a few seconds.
    Canvas::LayOutAll();
    ParticleSystem& sparkle = glow.Add<ParticleSystem>("Effects/Rarity Glow");
    sparkle.startColor = Color::Rgb(0xFFD93B);
    sparkle.Simulate(4);
    glow.Add<ParticleSystem>("Effects/Unlock Burst").Simulate(0.45f);

    Renderer& renderer = drawing.renderer;
    renderer.Draw(PictureSize);
    const int iconsDrawn = renderer.Stats().iconsDrawn;
    renderer.Draw(PictureSize);
    SavePng(renderer.CaptureScreen(), "island-popup.png");
    const FrameStats& stats = renderer.Stats();
    fmt::print("island-popup.png: {} draw calls for the 3D picture, {} icons drawn in the first frame\n",
               stats.drawCalls, iconsDrawn);
    EXPECT_EQ(iconsDrawn, 3);
    EXPECT_EQ(stats.iconsDrawn, 0) << "kept from the first frame";

    Device::SetCurrent(nullptr);
    std::filesystem::remove_all(resources);
}

} // namespace
} // namespace Zorvek::Content::kit
