// A snow island from the level camera with effects in flight: a sprinting snake throwing sparks under its crown and
// its "Lv16 Pipkin" label, a cloud puff where a rival appears, a boost popping, snowfall, an outlined boulder, and a
// row of fruit icons drawn from the same recipes as the fruit on the ground. Drawn offscreen into effects.png.
#include "engine/device/Screen.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/models/MeshBuilder.h"
#include "engine/models/Models.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/text/WorldLabel.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/screenshots/IslandScene.h"
#include "tests/support/TestDevice.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <unistd.h>

namespace Engine {
namespace {

constexpr Pixels PictureSize{540, 960};
// The height of the island's flat top, added to whatever stands on it. IslandMesh also writes it
// as a plain 0.6 in two profile steps, so a change here needs the same change there, or the top
// slopes.
constexpr float GroundHeight = 0.6f;
constexpr float SnakeRadius = 0.42f;
// Shared by the bones, the segment mesh and its renderer, which must agree. A segment spans four
// spacings, 1.2 units.
constexpr float BoneSpacing = 0.3f;
constexpr int SnakeSegments = 6;
constexpr int IconPixels = 72;

constexpr Color Sea = Color::Rgb(0x3A8FD6);
constexpr Color Ice = Color::Rgb(0xA9DDF5);
constexpr Color Snow = Color::Rgb(0xD3E1F3);
constexpr Color ShadedSnow = Color::Rgb(0xC4D5EC);
constexpr Color Cliff = Color::Rgb(0xB8CCE6);
constexpr Color Ink = Color::Rgb(0x23305C);
constexpr Color Cream = Color::Rgb(0xFFF6E0);
constexpr Color Gold = Color::Rgb(0xFFC93B);

// A turned shape whose radius varies with the angle, between about 10 and 13 units. The waves
// repeat 3 and 5 times a turn, both whole numbers, so the shore meets itself at 360 degrees
// without a step.
MeshPtr IslandMesh() {
    const auto shore = [](float degrees) {
        const float angle = degrees * Pi / 180;
        return 11.5f * (1 + 0.08f * std::sin(3 * angle + 2) + 0.05f * std::sin(5 * angle));
    };
    using Step = MeshBuilder::ProfileStep;
    // From the outer rim to the centre: a factor of the shore's radius, a height and a colour. The
    // rim lies at -0.02, just above the sea plane at -0.03, so that the two surfaces don't fight
    // for the same depth. The steep rise from 0.16 to 0.50 at nearly one radius makes the cliff.
    const Step profile[] = {
        {1.30f, -0.02f, Sea},      {1.16f, 0.0f, Ice},    {1.07f, 0.03f, Snow},
        {1.0f, 0.08f, ShadedSnow}, {0.90f, 0.16f, Cliff}, {0.875f, 0.50f, Cliff},
        {0.86f, 0.60f, Snow},      {0.6f, 0.6f, Snow},    {0.0f, GroundHeight, Snow},
    };
    return MeshBuilder().AddTurned({}, shore, profile, 96).Build();
}

MeshPtr FirMesh() {
    MeshBuilder fir;
    fir.AddCone({0, 0, 0}, World::Up, 0.18f, 0.7f, {.color = Color::Rgb(0x8E5E33)}, 6);
    // Tiers start at 0.5, 1.25 and 2.0 with radii of 1.2, 0.9 and 0.6. The snow cone starts 0.35
    // higher, where the green one has narrowed to about 0.73 of its radius; at 0.75 the snow lies
    // just outside it, and both end in the same tip at y + 1.3.
    for (int tier = 0; tier < 3; ++tier) {
        const float y = 0.5f + tier * 0.75f;
        const float radius = 1.2f - tier * 0.3f;
        fir.AddCone({0, y, 0}, World::Up, radius, 1.3f, {.color = Color::Rgb(0x2E8B57), .gloss = 0.2f}, 10);
        fir.AddCone({0, y + 0.35f, 0}, World::Up, radius * 0.75f, 0.95f, {.color = Snow, .gloss = 0.2f}, 10);
    }
    return fir.Build();
}

// Smooth, so that its outline runs unbroken round it.
MeshPtr BoulderMesh() {
    return MeshBuilder()
        .AddEllipsoid({0, 0.45f, 0}, {1.1f, 0.85f, 0.95f}, {.color = Color::Rgb(0x9AA6C2), .gloss = 0.2f}, 10, 16)
        .AddEllipsoid({0.2f, 1.05f, 0.1f}, {0.8f, 0.3f, 0.7f}, {.color = Snow, .gloss = 0.2f}, 8, 14)
        .Build();
}

MeshPtr CrownMesh() {
    MeshBuilder crown;
    std::vector<MeshBuilder::PathPoint> ring;
    // 25 points for 24 steps: the last falls on the first and closes the ring.
    for (int step = 0; step <= 24; ++step) {
        const float angle = 2 * Pi * static_cast<float>(step) / 24;
        ring.push_back({{std::cos(angle) * 0.3f, 0, std::sin(angle) * 0.3f}, 0.07f, Gold});
    }
    crown.AddTube(ring, 1, 8);
    for (int point = 0; point < 5; ++point) {
        const float angle = 2 * Pi * static_cast<float>(point) / 5;
        const Vector3 at(std::cos(angle) * 0.3f, 0, std::sin(angle) * 0.3f);
        crown.AddCone(at, World::Up, 0.1f, 0.32f, {.color = Gold, .gloss = 1}, 6);
        // The gem is centred 0.35 up, over the cone's tip at 0.32, and so hides the point.
        crown.AddEllipsoid(at + Vector3(0, 0.35f, 0), Vector3(0.05f), {.color = Color::Rgb(0xFF5C8A), .gloss = 1}, 4,
                           6);
    }
    return crown.Build();
}

// A straight tube along -Z, from its front end at 0 to its back end four bone spacings behind, the
// rest shape that the bones then bend.
MeshPtr SegmentMesh(Color skin, Color stripe) {
    std::vector<MeshBuilder::PathPoint> path;
    constexpr int Rings = 16;
    for (int ring = 0; ring <= Rings; ++ring) {
        // Rings 5, 6, 13 and 14 take the stripe colour, which gives two bands to a segment.
        const bool isStripe = ring % 8 >= 5 && ring % 8 <= 6;
        path.push_back(
            {{0, 0, -4 * BoneSpacing * static_cast<float>(ring) / Rings}, SnakeRadius, isStripe ? stripe : skin});
    }
    return MeshBuilder().AddTube(path, 1, 14).Build();
}

// Faces +Z, as the bones do. The eyes are layered by depth: the white reaches z 0.67, the pupil
// 0.70 and the glint 0.71, so each shows through the one before. Moving one of them means moving
// the others.
MeshPtr HeadMesh(Color skin, Color belly) {
    MeshBuilder head;
    head.AddEllipsoid({0, 0.05f, 0.25f}, {0.56f, 0.46f, 0.7f}, {.color = skin, .gloss = 1}, 12, 16);
    head.AddEllipsoid({0, -0.08f, 0.55f}, {0.46f, 0.26f, 0.42f}, {.color = belly, .gloss = 1}, 8, 12);
    for (const float side : {-1.0f, 1.0f}) {
        head.AddEllipsoid({side * 0.27f, 0.42f, 0.45f}, {0.25f, 0.27f, 0.22f}, {.color = Colors::White, .gloss = 1}, 10,
                          12);
        head.AddEllipsoid({side * 0.29f, 0.46f, 0.63f}, {0.12f, 0.14f, 0.07f}, {.color = Color::Rgb(0x1A1A2E)}, 8, 10);
        head.AddEllipsoid({side * 0.25f, 0.52f, 0.69f}, {0.04f, 0.045f, 0.02f}, {.color = Colors::White}, 4, 6);
    }
    return head.Build();
}

// Starts at the full SnakeRadius to meet the last segment and thins with the square of the
// distance, slowly at first: 0.42 at the root, about 0.33 halfway and 0.063 at the end.
MeshPtr TailMesh(Color skin) {
    std::vector<MeshBuilder::PathPoint> path;
    for (int step = 0; step <= 8; ++step) {
        const float t = static_cast<float>(step) / 8;
        path.push_back({{0, 0, -t * 1.6f}, SnakeRadius * (1 - 0.85f * t * t), skin});
    }
    return MeshBuilder().AddTube(path, 1, 14).Build();
}

// Lays `icon`, whose colours are premultiplied, over `image` with its bottom-left corner at `corner`.
void Compose(Bitmap& image, const Bitmap& icon, Pixels corner) {
    for (int y = 0; y < icon.size.y; ++y) {
        for (int x = 0; x < icon.size.x; ++x) {
            const Pixels at = corner + Pixels(x, y);
            // An icon may hang over the edge of the image; the pixels outside are skipped.
            if (at.x < 0 || at.y < 0 || at.x >= image.size.x || at.y >= image.size.y)
                continue;
            const std::size_t from = (static_cast<std::size_t>(y) * icon.size.x + x) * 4;
            const std::size_t to = (static_cast<std::size_t>(at.y) * image.size.x + at.x) * 4;
            const float alpha = icon.rgba[from + 3] / 255.0f;
            for (int channel = 0; channel < 3; ++channel) {
                // The icon's colour already carries its alpha, so only the image is weighted. An
                // icon value of 100 at alpha 128 over 200 gives 100 + 99.6, stored as 200. The
                // image's own alpha stays as it was.
                const float blended = icon.rgba[from + channel] + image.rgba[to + channel] * (1 - alpha);
                image.rgba[to + channel] = static_cast<std::uint8_t>(std::min(255.0f, blended + 0.5f));
            }
        }
    }
}

// A rounded cream strip with an ink rim, where the canvas will one day hold the fruit counters.
void FillStrip(Bitmap& image, Pixels corner, Pixels size, float radius) {
    // The loops reach 3 pixels past the strip on each side to draw the rim. The caller keeps strip
    // and rim inside the image, and both sides of `size` at least twice `radius`, or the clamp
    // below has no valid range.
    for (int y = -3; y < size.y + 3; ++y) {
        for (int x = -3; x < size.x + 3; ++x) {
            // The nearest point of the strip shrunk by `radius`; the distance to it, less the
            // radius, is negative inside, 0 to 3 on the rim and more beyond. With a height of 92
            // and a radius of 24, the pixel (-2, 40) has (24, 40) as its nearest point and a
            // distance of 2, so it is ink.
            const Vector2 inside = glm::clamp(Vector2(x, y), Vector2(radius), Vector2(size) - radius);
            const float distance = glm::length(Vector2(x, y) - inside) - radius;
            if (distance > 3)
                continue;
            const Color color = distance > 0 ? Ink : Cream;
            const Pixels at = corner + Pixels(x, y);
            const std::size_t to = (static_cast<std::size_t>(at.y) * image.size.x + at.x) * 4;
            image.rgba[to] = static_cast<std::uint8_t>(color.r * 255);
            image.rgba[to + 1] = static_cast<std::uint8_t>(color.g * 255);
            image.rgba[to + 2] = static_cast<std::uint8_t>(color.b * 255);
        }
    }
}

// Gives each test a device with its own resource folder and one root for the scene. The helpers
// hang their objects under that root, so they go when the fixture does.
class EffectsScreenshot : public testing::Test {
protected:
    EffectsScreenshot() {
        // The game's effects and models.
        std::filesystem::create_directories(resources);
        std::filesystem::create_directory_symlink(Zorvek::Tests::PhoneSettings::BuiltResourceFolder() / "Models",
                                                  resources / "Models");
        std::filesystem::create_directory_symlink(Zorvek::Tests::PhoneSettings::BuiltResourceFolder() / "Effects",
                                                  resources / "Effects");
        device.resourceFolder = resources;
        device.screenSize = PictureSize;
        // Made current only once its folder and screen size are set, and before the test body
        // builds anything that may ask for them.
        Device::SetCurrent(&device);
    }
    ~EffectsScreenshot() override {
        Device::SetCurrent(nullptr);
        // Removes the links themselves, not the built Models and Effects folders they point to.
        std::filesystem::remove_all(resources);
    }

    // Callers pass world positions, such as a bone's or the head's, which fits as long as the root
    // itself is not moved. `turn` is in degrees about the vertical.
    SceneObject& At(const std::string& name, Vector3 position, float turn = 0, float scale = 1) {
        SceneObject& object = root.AddChild(name, position);
        object.SetLocalRotation(AngleAxis(turn, World::Up));
        object.SetLocalScale(scale);
        return object;
    }
    MeshRenderer& Put(const MeshPtr& mesh, Vector3 position, float turn = 0, float scale = 1) {
        return At("Prop", position, turn, scale).Add<MeshRenderer>(mesh);
    }
    // The path serves as both the object's name and the effect to load. Simulating ahead puts the
    // effect in mid-flight, as the picture is a single moment.
    ParticleSystem& Effect(const std::string& path, Vector3 position, float seconds) {
        ParticleSystem& effect = At(path, position).Add<ParticleSystem>(path);
        effect.Simulate(seconds);
        return effect;
    }

    // A snake along a wave, head first, its bones facing the way it goes. Returns its head.
    SceneObject& BuildSnake(Vector3 head, float heading, Color skin, Color stripe, Color belly, bool sprints) {
        std::vector<SceneObject*> bones;
        // A point `distance` behind the head, swayed sideways by up to 1.2. The sway is 0 at
        // distance 0, so the first bone lies exactly at `head`.
        const auto pathAt = [&](float distance) {
            const Vector3 back = AngleAxis(heading, World::Up) * -World::Forward;
            const Vector3 side = AngleAxis(heading + 90, World::Up) * World::Forward;
            return head + back * distance + side * (std::sin(distance * 0.6f) * 1.2f);
        };
        // One bone more than four to a segment: 25 for six segments, numbered 0 to 24, since the
        // last segment needs an end as well as a start.
        for (int index = 0; index <= SnakeSegments * 4; ++index) {
            const float distance = static_cast<float>(index) * BoneSpacing;
            SceneObject& bone = At("Bone", pathAt(distance));
            // Points from just behind the bone to just ahead of it along the curve. The first bone
            // works too, because pathAt accepts the small negative distance.
            bone.SetForward(pathAt(distance - 0.05f) - pathAt(distance + 0.05f));
            bones.push_back(&bone);
        }
        const MeshPtr segment = SegmentMesh(skin, stripe);
        for (int index = 0; index < SnakeSegments; ++index) {
            SkinnedMeshRenderer::Bones segmentBones;
            // Segments start four bones apart, so each begins where the one before ends and the
            // skin has no gap. The last starts at bone 20 of 24, which leaves room for a BoneCount
            // of at most 5.
            for (int bone = 0; bone < SkinnedMeshRenderer::BoneCount; ++bone)
                segmentBones[bone] = bones[index * 4 + bone];
            At("Segment", {}).Add<SkinnedMeshRenderer>(segment, segmentBones, BoneSpacing);
            // Each segment throws its own sparks while the snake sprints; they all share one draw.
            if (sprints) {
                ParticleSystem& sparks =
                    At("Sparks", bones[index * 4 + 2]->Position()).Add<ParticleSystem>("Effects/Sprint Sparks");
                // Run for 0.6 s at the first segment up to 1.1 s at the last, so that the sprays
                // are not all at the same stage.
                sparks.Simulate(0.6f + 0.1f * static_cast<float>(index));
            }
        }
        // Head and tail are rigid meshes set on the first and last bones. They copy the bone's
        // full rotation, so that they continue the curve of the body.
        SceneObject& headObject = At("Head", bones.front()->Position());
        headObject.SetRotation(bones.front()->Rotation());
        headObject.Add<MeshRenderer>(HeadMesh(skin, belly));
        SceneObject& tail = At("Tail", bones.back()->Position());
        tail.SetRotation(bones.back()->Rotation());
        tail.Add<MeshRenderer>(TailMesh(skin));
        return headObject;
    }

    Zorvek::Tests::TestDevice device;
    // The process id keeps runs at the same time out of each other's folder, which the destructor
    // deletes.
    std::filesystem::path resources =
        std::filesystem::temp_directory_path() / ("effects-screenshot-" + std::to_string(getpid()));
    SceneObject root{"Snow Island"};
};

TEST_F(EffectsScreenshot, SparksCloudsSnowALabelledLeaderAnOutlineAndFruitIcons) {
    Screen::qualityLevel = 1;
    Testing::OffscreenDrawing drawing(PictureSize);
    Renderer& renderer = drawing.renderer;

    // A box of no height serves as the sea, wide enough to pass the island's edge on every side.
    Put(MeshBuilder().AddBox({}, {400, 0, 400}, {.color = Sea}).Build(), {0, -0.03f, 0});
    Put(IslandMesh(), {});
    const MeshPtr fir = FirMesh();
    for (const auto& [place, scale] :
         {std::pair(Vector3(-6.5f, 0, 5.5f), 1.2f), std::pair(Vector3(6.0f, 0, 6.5f), 1.0f),
          std::pair(Vector3(-7.0f, 0, -3.5f), 1.1f), std::pair(Vector3(5.5f, 0, -5.0f), 0.9f),
          std::pair(Vector3(-4.0f, 0, 8.0f), 0.8f)})
        Put(fir, place + Vector3(0, GroundHeight, 0), 0, scale);

    // An outlined boulder, as the shop outlines a locked skin.
    MeshRenderer& boulder = Put(BoulderMesh(), {4.2f, GroundHeight, 2.8f}, 30, 1.1f);
    boulder.Object().Add<Outline>(Ink);

    const char* fruitOnGround[] = {"Apple", "Orange", "Banana", "Strawberry", "Cherry", "Pear"};
    const Vector3 fruitPlaces[] = {{1.8f, 0, 3.0f},  {-1.2f, 0, 4.2f}, {-2.8f, 0, -1.8f}, {0.5f, 0, -4.0f},
                                   {-3.6f, 0, 2.4f}, {2.8f, 0, -2.2f}, {-0.6f, 0, 1.2f},  {2.2f, 0, 5.4f}};
    // Eight places share six fruits, so the last two are an apple and an orange again. The turn of
    // 47 degrees per index makes the repeats face another way: the apples stand at 0 and 282
    // degrees.
    for (std::size_t index = 0; index < std::size(fruitPlaces); ++index) {
        SceneObject& fruit = At("Fruit", fruitPlaces[index] + Vector3(0, GroundHeight, 0), index * 47.0f, 1.1f);
        Models::Attach(fruit, fmt::format("Models/Foods/{}", fruitOnGround[index % std::size(fruitOnGround)]));
    }

    // The leader, sprinting, with its crown and its label.
    SceneObject& head = BuildSnake({0.6f, GroundHeight + SnakeRadius, -1.0f}, 160, Color::Rgb(0x3C9BF5),
                                   Color::Rgb(0xA8E2FF), Color::Rgb(0x8ED2FF), true);
    // One more spray above the head, besides those BuildSnake put along the body.
    Effect("Effects/Sprint Sparks", head.Position() + Vector3(0, 0.5f, 0), 0.8f);
    // The level on the first line, in the yellow of rewards, the name beneath; the crown rides above both.
    WorldLabel& label =
        At("Name", head.Position() + Vector3(0, 1.3f, 0))
            .Add<WorldLabel>(WorldLabel::Style{
                .size = 0.55f, .maxWidth = 6, .firstLineColor = Color::Rgb(0xFFD93B), .outlineColor = Ink});
    label.SetText("Lv16\nPipkin");
    // Leaning away from the camera, so that it is seen from the side with its points up, in an ink outline.
    SceneObject& crown = At("Crown", head.Position() + Vector3(0, 3.1f, 0), 0, 1.3f);
    crown.SetLocalRotation(AngleAxis(33, World::Right));
    crown.Add<MeshRenderer>(CrownMesh());
    crown.Add<Outline>(Ink);
    // Drool as it bites.
    SceneObject& mouth = At("Drool", head.ToWorld({0, -0.1f, 0.9f}));
    mouth.SetRotation(head.Rotation());
    mouth.Add<ParticleSystem>("Effects/Drool").Simulate(0.15f);

    // A rival rising from its cloud puff, and a boost that has just popped.
    BuildSnake({-3.5f, GroundHeight + SnakeRadius, 5.5f}, 250, Color::Rgb(0xFF8A3D), Color::Rgb(0xFFD2A8),
               Color::Rgb(0xFFD2A8), false);
    // At the same x and z as the rival's head, so that the puff surrounds it.
    Effect("Effects/Clouds", {-3.5f, GroundHeight + 0.3f, 5.5f}, 0.3f);
    Effect("Effects/Boost Pop", {3.0f, GroundHeight + 0.8f, 6.8f}, 0.12f);

    // Snow falls from above the view; ten seconds in, the air is full of it.
    Effect("Effects/Snow", {0, 14, 2}, 10);

    SceneObject& sun = At("Sun", {});
    sun.SetForward({0.45f, -0.8f, 0.4f});
    sun.Add<Light>();

    // The camera looks 57 degrees down at the target from 33 units back, which puts it about 28
    // high and 17.5 behind the origin. Placing it from the target keeps the island in the middle
    // when the angle changes.
    const Vector3 target(0, GroundHeight, 0.5f);
    const Vector3 forward = AngleAxis(57, World::Right) * World::Forward;
    SceneObject& eye = At("Camera", target - forward * 33.0f);
    eye.SetForward(forward);
    eye.Add<Camera>(Camera::Settings{.background = Sea});
    eye.Add<OutlineRenderer>();

    renderer.Draw(PictureSize);
    renderer.Draw(PictureSize);
    // A copy, taken before the icons are captured, so that the counts printed and checked below
    // are those of the scene.
    const FrameStats stats = renderer.Stats();
    Bitmap picture = renderer.CaptureScreen();

    // The fruit icons in a row along the bottom, over a strip where the canvas will go.
    const int count = static_cast<int>(std::size(Screenshots::FruitNames));
    constexpr int Gap = 10;
    // There is one gap fewer than there are icons. Six icons, say, take 6 * 72 + 5 * 10 = 482
    // pixels and start at x 29.
    const int rowWidth = count * IconPixels + (count - 1) * Gap;
    const Pixels rowCorner((PictureSize.x - rowWidth) / 2, 36);
    // The strip passes the row by 16 pixels at the sides and 10 above and below. It must be filled
    // before the icons are laid on it, since it overwrites what is there.
    FillStrip(picture, rowCorner - Pixels(16, 10), {rowWidth + 32, IconPixels + 20}, 24);
    for (int index = 0; index < count; ++index) {
        const Bitmap icon =
            renderer.CaptureIcon(fmt::format("Models/Foods/{}", Screenshots::FruitNames[index]), Pixels(IconPixels));
        Compose(picture, icon, rowCorner + Pixels(index * (IconPixels + Gap), 0));
    }
    SavePng(picture, "effects.png");

    fmt::print("effects.png: {} draw calls, {} triangles, {} renderers drawn, {} culled; {} icons\n", stats.drawCalls,
               stats.triangles, stats.instances, stats.culled, renderer.Stats().iconsDrawn);
    // Limits on the cost of the scene: a change that stops objects from sharing draws, or makes
    // the meshes much finer, fails here.
    EXPECT_LE(stats.drawCalls, 100);
    EXPECT_LE(stats.triangles, 100000);
    // Read afresh from the renderer, since the copy above was taken before any icon of the row was
    // captured.
    EXPECT_EQ(renderer.Stats().iconsDrawn, count);
}

} // namespace
} // namespace Engine
