#include "engine/device/Screen.h"
#include "engine/models/Models.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/DrawnScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Engine::Testing {
namespace {

constexpr Pixels PictureSize{180, 320};
// Pixels of a skin's lean picture that may differ from its whole one.
constexpr int MostStrayPixels = 8;

class SkinLikenessTest : public DrawnScene<PictureSize.x, PictureSize.y> {
protected:
    void SetUp() override {
        DrawnScene::SetUp();
        Screen::qualityLevel = 0;
    }
};

// Every skin's snake laid out straight, a head, three segments and a tail, drawn by a software driver once with the
// whole meshes and once with their lean forms (a segment by its lean middle likeness, as a level shows it): the
// pictures are the same but for a few pixels, with fewer triangles. A triangle left out that a view could see would
// show as a hole.
TEST_F(SkinLikenessTest, EverySkinsLeanMeshesDrawAsTheWholeOnesWithFewerTriangles) {
    Renderer spared;
    if (!spared.SparesSoftware())
        GTEST_SKIP() << "the driver here draws on a GPU";
    Sun({0.5f, -1, 0.7f}, {0.6f, 0.55f, 0.45f});
    SceneObject& camera = Look({}, World::Forward, {.background = Colors::Black}).Object();
    const auto folder = device.resourceFolder / "Models" / "Snakes";
    int skins = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string skin = "Models/Snakes/" + entry.path().filename().string() + "/";
        SCOPED_TRACE(skin);
        ++skins;
        const MeshPtr head = Models::LoadMesh(skin + "Head");
        const MeshPtr body = Models::LoadMesh(skin + "Body");
        const MeshPtr tail = Models::LoadMesh(skin + "Tail");
        ASSERT_TRUE(head->lean && body->lean);
        const MeshPtr& segment = body->lean->middle ? body->lean->middle : body->lean;
        // A software driver's views would draw a mesh by its likenesses: these are drawn as they are, each casting
        // the shadow of the part's mesh, as a renderer of the part does whichever likeness its view draws. A
        // likeness has no shadow caster of its own, and a segment's middle ones cast apart would differ in shadow
        // alone: the Korgy's belly so, by some 200 pixels on its collar.
        const auto alone = [](const MeshPtr& mesh, const MeshPtr& part) {
            auto copy = std::make_shared<Mesh>(*mesh);
            copy->middle = copy->distant = copy->lean = nullptr;
            copy->shadowCaster = part->shadowCaster ? part->shadowCaster : part;
            copy->coarseShadowCaster = part->coarseShadowCaster;
            return MeshPtr(copy);
        };
        SceneObject& snake = Place("Snake", {});
        std::vector<std::pair<MeshRenderer*, MeshPtr>> shown;
        const auto show = [&](const MeshPtr& part, const MeshPtr& whole, const MeshPtr& lean, float z) {
            shown.emplace_back(&snake.AddChild("Part", {0, 0, z}).Add<MeshRenderer>(alone(whole, part)),
                               alone(lean, part));
        };
        show(head, head, head->lean, 0);
        // A segment's lean middle likeness beside its middle one, where it has one.
        for (int index = 0; index < 3; ++index)
            show(body, body->middle ? body->middle : body, segment, -0.8f * static_cast<float>(index));
        show(tail, tail, tail->lean ? tail->lean : tail, -2.4f);
        for (const Vector3 eye : {Vector3(2.5f, 3.5f, 1), Vector3(-3, 1, -3.5f)}) {
            camera.SetPosition(eye);
            camera.SetForward(Vector3(0, 0, -1.2f) - eye);
            for (auto& [renderer, lean] : shown)
                renderer->Object().Show();
            spared.Draw(PictureSize);
            const Bitmap whole = spared.CaptureScreen();
            const int wholeTriangles = spared.Stats().triangles;
            // The lean meshes beside the whole ones, each shown in turn.
            SceneObject& leanSnake = Place("Lean", {});
            for (auto& [renderer, lean] : shown) {
                renderer->Object().Hide();
                leanSnake.AddChild("Part", renderer->Object().LocalPosition()).Add<MeshRenderer>(lean);
            }
            spared.Draw(PictureSize);
            const Bitmap drawnLean = spared.CaptureScreen();
            EXPECT_LT(spared.Stats().triangles, wholeTriangles);
            int differing = 0;
            for (std::size_t index = 0; index < whole.rgba.size(); index += 4) {
                bool differs = false;
                for (std::size_t channel = 0; channel < 3; ++channel)
                    differs = differs || std::abs(whole.rgba[index + channel] - drawnLean.rgba[index + channel]) > 2;
                differing += differs ? 1 : 0;
            }
            // A triangle left out that a view sees opens a hole of tens of pixels this close; the lean forms may
            // differ by a stray pixel where a long triangle of a tube with fewer rings meets a shape poking out of it.
            EXPECT_LE(differing, MostStrayPixels);
            leanSnake.Hide();
        }
        snake.Hide();
    }
    EXPECT_GT(skins, 10);
}

} // namespace
} // namespace Engine::Testing
