// Each food's picture, the quad a software driver draws it by where it is seen small, against the food drawn whole
// as on a GPU: seen at a level's pitch and size and turned a few ways, the two must cover about the same pixels in
// about the same colours.
#include "engine/models/Models.h"
#include "engine/render/MeshPictures.h"
#include "engine/resources/Resources.h"
#include "tests/content/FoodSeen.h"
#include "tests/engine/render/DrawnScene.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// Wide, so that a food some 25 pixels across spans less than the share of the width that is pictured.
constexpr Pixels PictureSize{480, 120};

class FoodPicturesTest : public DrawnScene<PictureSize.x, PictureSize.y> {
protected:
    Bitmap Draw(Renderer& renderer) {
        renderer.Draw(PictureSize);
        return renderer.CaptureScreen();
    }
};

TEST_F(FoodPicturesTest, APictureCoversAboutTheSamePixelsInAboutTheSameColoursAsTheFoodDrawnWhole) {
    Renderer spared{SoftwareDrawing::Spared};
    if (!spared.SparesSoftware())
        GTEST_SKIP() << "the driver here draws on a GPU";
    Screen::qualityLevel = 0;
    Sun({0.45f, -0.8f, 0.4f}, {0.6f, 0.55f, 0.45f});
    SceneObject& eye = Look({0, 5, -4}, {}, {.background = Colors::Black}).Object();
    // Seen down at a level's pitch, from as far as puts the food's bounds some 40 pixels across.
    const Vector3 sight = Normalized({0, -1.5f, 1});
    constexpr float DistanceForEachUnit = 4.1f;
    int pictured = 0;
    for (const Data& food : Resources::Load("Foods Settings")["foods"].Items()) {
        const auto path = food.Get<std::string>("sprite");
        SceneObject& shown = Place("Food", {});
        const MeshPtr& mesh = Models::Attach(shown, path).Mesh();
        if (!mesh->isPictured) {
            shown.Destroy();
            SceneObject::DestroyDoomed();
            continue;
        }
        ++pictured;
        const Vector3 middle = mesh->bounds.Center();
        eye.SetPosition(middle - sight * (Length(mesh->bounds.Size()) * DistanceForEachUnit));
        eye.SetForward(sight);
        for (const float yaw : {0.0f, 130.0f, 250.0f}) {
            SCOPED_TRACE(path + " turned " + std::to_string(static_cast<int>(yaw)));
            shown.SetLocalRotation(AngleAxis(yaw, World::Up));
            const Seen asWhole = SeenIn(Draw(drawing->renderer));
            // A few frames make the food's pictures (the first of all only sets them up); the next draws them.
            for (int frame = 0; frame <= MeshPictures::FramesToMake; ++frame)
                Draw(spared);
            const Seen asPicture = SeenIn(Draw(spared));
            ASSERT_EQ(spared.Stats().triangles - spared.Stats().shadowTriangles, 2) << "drawn as its picture";
            ASSERT_GT(asWhole.count, 150) << "the food is seen some 20 pixels across or more";
            ExpectAlike(asWhole, asPicture);
        }
        shown.Destroy();
        SceneObject::DestroyDoomed();
    }
    EXPECT_GT(pictured, 0);
}

} // namespace
} // namespace Engine::Testing
