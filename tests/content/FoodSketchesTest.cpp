// Each food's sketch, the few triangles a software driver draws it by where it is seen small, against the food drawn
// whole: seen at a level's pitch and size, the two must cover about the same pixels in about the same colours.
#include "engine/models/Models.h"
#include "engine/resources/Resources.h"
#include "tests/content/FoodSeen.h"
#include "tests/engine/render/DrawnScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Testing {
namespace {

constexpr Pixels PictureSize{64, 64};

class FoodSketchesTest : public DrawnScene<PictureSize.x, PictureSize.y> {
protected:
    Bitmap Draw() {
        drawing->renderer.Draw(PictureSize);
        return drawing->renderer.CaptureScreen();
    }
};

TEST_F(FoodSketchesTest, ASketchCoversAboutTheSamePixelsInAboutTheSameColoursAsTheFoodDrawnWhole) {
    // Looking down as a level's camera does, from as far as puts a food some 20 to 30 pixels across.
    Look({0, 2.3f, -1.6f}, {0, 0.3f, 0}, {.background = Colors::Black});
    Sun({0.45f, -0.8f, 0.4f}, {0.6f, 0.55f, 0.45f});
    int sketched = 0;
    for (const Data& food : Resources::Load("Foods Settings")["foods"].Items()) {
        const auto path = food.Get<std::string>("sprite");
        SceneObject& whole = Place("Whole", {});
        const MeshPtr sketch = Models::Attach(whole, path).Mesh()->sketch;
        if (!sketch) {
            whole.Destroy();
            SceneObject::DestroyDoomed();
            continue;
        }
        ++sketched;
        SceneObject& drawn = Show(sketch, {}).Object();
        for (const float yaw : {0.0f, 130.0f, 250.0f}) {
            SCOPED_TRACE(path + " turned " + std::to_string(static_cast<int>(yaw)));
            for (SceneObject* object : {&whole, &drawn})
                object->SetLocalRotation(AngleAxis(yaw, World::Up));
            drawn.Hide();
            whole.Show();
            const Seen asWhole = SeenIn(Draw());
            whole.Hide();
            drawn.Show();
            const Seen asSketch = SeenIn(Draw());
            ASSERT_GT(asWhole.count, 150) << "the food is seen some 20 pixels across or more";
            ExpectAlike(asWhole, asSketch);
        }
        whole.Destroy();
        drawn.Destroy();
        SceneObject::DestroyDoomed();
    }
    EXPECT_GT(sketched, 0);
}

} // namespace
} // namespace Engine::Testing
