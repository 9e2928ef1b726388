// The three climates from the level camera, a tropical, a desert and a snowy island side by side, and then every food
// and the coin on the grass, as a player sees them from above. Drawn offscreen into islands.png.
#include "content/Locations/Islands.h"
#include "content/Pickups/Pickups.h"
#include "engine/device/Screen.h"
#include "engine/models/MeshBuilder.h"
#include "engine/models/Models.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/support/TestDevice.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace Zorvek::Tests {
namespace {

constexpr Pixels PanelSize{450, 800};
constexpr int Panels = 4;
// The level camera: this far from what it looks at, which puts about 13.5 units across the picture there.
constexpr float CameraDistance = 33;
constexpr float CameraPitch = 57;
constexpr float GroundHeight = 0.6f;

// Copies a panel into its column of the whole picture.
void Paste(Bitmap& whole, const Bitmap& panel, int column) {
    for (int row = 0; row < panel.size.y; ++row) {
        const std::size_t from = static_cast<std::size_t>(row) * panel.size.x * 4;
        const std::size_t to = (static_cast<std::size_t>(row) * whole.size.x + column * panel.size.x) * 4;
        std::memcpy(&whole.rgba[to], &panel.rgba[from], static_cast<std::size_t>(panel.size.x) * 4);
    }
}

void AddCamera(SceneObject& root, Vector3 target, Color background, float distance = CameraDistance) {
    const Vector3 forward = AngleAxis(CameraPitch, World::Right) * World::Forward;
    SceneObject& eye = root.AddChild("Camera", target - forward * distance);
    eye.SetForward(forward);
    eye.Add<Camera>(Camera::Settings{.background = background});
}

class IslandsScreenshot : public testing::Test {
protected:
    IslandsScreenshot() {
        device.screenSize = PanelSize;
        Device::SetCurrent(&device);
        Screen::qualityLevel = 1;
        Content::Islands::Register();
        Content::Pickups::Register();
    }
    ~IslandsScreenshot() override { Device::SetCurrent(nullptr); }

    Bitmap Draw(const std::string& what) {
        renderer.Draw(PanelSize);
        const FrameStats& stats = renderer.Stats();
        fmt::print("{}: {} draw calls, {} triangles, {} renderers drawn, {} culled\n", what, stats.drawCalls,
                   stats.triangles, stats.instances, stats.culled);
        // A level frame's budget, shadow map included.
        EXPECT_LE(stats.drawCalls, 100) << what;
        EXPECT_LE(stats.triangles, 100000) << what;
        return renderer.CaptureScreen();
    }

    TestDevice device;
    Engine::Testing::OffscreenDrawing drawing{PanelSize};
    Renderer& renderer = drawing.renderer;
};

TEST_F(IslandsScreenshot, ThreeClimatesAndEveryFood) {
    Bitmap whole{{PanelSize.x * Panels, PanelSize.y}, {}};
    whole.rgba.resize(static_cast<std::size_t>(whole.size.x) * whole.size.y * 4);

    const char* islands[] = {"Locations/Coconut Cove", "Locations/Dune Sea", "Locations/Frost Bay"};
    for (int column = 0; column < 3; ++column) {
        auto root = std::make_unique<SceneObject>("Level");
        SceneObject& island =
            root->BuildChild("Island", [&](SceneObject& copy) { Template(islands[column]).Build(copy); });
        // Over the broad obstacle nearest the shore ahead, so that a rock, the rim, the beach and the shallows are
        // all in sight.
        Vector3 target{0, GroundHeight, 0};
        for (const auto& obstacle : island.Find("Obstacles")->Children()) {
            const Vector3 at = obstacle->Position();
            if (obstacle->Require<CapsuleCollider>().Radius() >= 0.9f && at.z > target.z)
                target = at;
        }
        AddCamera(*root, target + Vector3(0, 0, 2.5f), Color::Rgb(0x2FA6EA));
        Paste(whole, Draw(islands[column]), column);
    }

    // Every food in a grid on the grass, in the tuning's order, the coin last.
    auto root = std::make_unique<SceneObject>("Foods");
    root->AddChild("Grass", {0, GroundHeight - 0.01f, 0})
        .Add<MeshRenderer>(MeshBuilder().AddBox({}, {60, 0, 60}, {.color = Color::Rgb(0x7CD04A)}).Build());
    SceneObject& sun = root->AddChild("Sun");
    sun.SetForward({0.45f, -0.8f, 0.4f});
    sun.Add<Light>();
    std::vector<std::string> pickups;
    for (const Data& food : Resources::Load("Foods Settings")["foods"].Items())
        pickups.push_back(food.Get<std::string>("foodForMenuGameObject"));
    pickups.push_back("Pickups/Coin");
    constexpr int Columns = 4;
    constexpr float Spacing = 1.7f;
    for (std::size_t index = 0; index < pickups.size(); ++index) {
        const int column = static_cast<int>(index) % Columns;
        const int row = static_cast<int>(index) / Columns;
        SceneObject& food = root->BuildChild("Food", [&](SceneObject& copy) { Template(pickups[index]).Build(copy); });
        food.SetPosition({(column - 1.5f) * Spacing, GroundHeight, (2.0f - row) * Spacing});
        food.SetLocalRotation(AngleAxis(180, World::Up));
        food.SetLocalScale(1.3f);
    }
    // Nearer than in play, so that each can be told apart in the picture.
    AddCamera(*root, {0, GroundHeight, 0.3f}, Color::Rgb(0x2FA6EA), 19);
    Paste(whole, Draw("foods"), 3);

    SavePng(whole, "islands.png");
}

} // namespace
} // namespace Zorvek::Tests
