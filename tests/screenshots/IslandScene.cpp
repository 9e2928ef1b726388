/*
 * Builds the tropical scene that the island pictures share, with its shapes modelled in code
 * instead of loaded. Each mesh function works around its own origin: props stand near y = 0, the
 * snake's parts face +z. Put and At hang the results as children of the caller's root, and
 * repeated props share one mesh. Shore, GrassHeight, SnakeRadius and BoneSpacing are used by both
 * the shapes and their placement, so a change to one moves both together.
 */
#include "tests/screenshots/IslandScene.h"

#include "engine/core/Random.h"
#include "engine/models/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <fstream>

namespace Engine::Screenshots {

namespace {

constexpr float SnakeRadius = 0.42f;
constexpr float BoneSpacing = 0.3f;
constexpr int SnakeSegments = 7;

using Surface = MeshBuilder::Surface;
using Step = MeshBuilder::ProfileStep;

// Used for the water plane, the island's outermost ring and the camera's background, so that they
// run into one another.
constexpr Color Sea = Color::Rgb(0x2FA6EA);
constexpr Color Shallows = Color::Rgb(0x6FD8F2);
constexpr Color Foam = Color::Rgb(0xF4FCFF);
constexpr Color Sand = Color::Rgb(0xF6DFA4);
constexpr Color WetSand = Color::Rgb(0xE8C98A);
constexpr Color Lip = Color::Rgb(0x4FA834);
constexpr Color Grass = Color::Rgb(0x7CD04A);
constexpr Color DarkGrass = Color::Rgb(0x5DB83A);
constexpr Color Leaf = Color::Rgb(0x3FB52B);

// The shoreline: a radius for each direction, in degrees.
float Shore(float degrees) {
    // The multiples 3 and 5 are whole, so the outline closes at 360 degrees without a step.
    // Together the waves change the radius by at most 14 percent, between about 9.9 and 13.1.
    const float angle = degrees * Pi / 180;
    return 11.5f * (1 + 0.09f * std::sin(3 * angle + 1) + 0.05f * std::sin(5 * angle + 2));
}

MeshPtr IslandMesh() {
    // Each step is a share of the shore's radius, a height and a colour, from the sea inward. With
    // a shore of 11.5 the grass starts at 0.862, about 9.9 from the centre. Steps close together,
    // such as 0.90 and 0.895, make a sharp edge.
    const Step profile[] = {
        {1.30f, -0.02f, Sea},       {1.17f, 0.0f, Shallows}, {1.085f, 0.02f, Shallows}, {1.07f, 0.03f, Foam},
        {1.05f, 0.035f, Foam},      {1.04f, 0.04f, WetSand}, {1.0f, 0.08f, Sand},       {0.90f, 0.16f, Sand},
        {0.895f, 0.17f, Lip},       {0.875f, 0.50f, Lip},    {0.862f, 0.60f, Grass},    {0.60f, 0.60f, Grass},
        {0.0f, GrassHeight, Grass},
    };
    return MeshBuilder().AddTurned({}, Shore, profile, 96).Build();
}

MeshPtr PalmMesh() {
    MeshBuilder palm;
    std::vector<MeshBuilder::PathPoint> trunk;
    for (int step = 0; step <= 10; ++step) {
        const float t = static_cast<float>(step) / 10;
        const Color bark = step % 2 == 0 ? Color::Rgb(0xB07A45) : Color::Rgb(0x8E5E33);
        // The square of t bends the trunk more towards the top: halfway up it leans 0.225, at the
        // end 0.9.
        trunk.push_back({{0.9f * t * t, 3.6f * t, 0}, 0.22f - 0.08f * t, bark});
    }
    palm.AddTube(trunk, 0, 8);
    // Must equal the trunk's last point, at t = 1, or the fronds float beside it.
    const Vector3 crown(0.9f, 3.6f, 0);
    for (int frond = 0; frond < 7; ++frond) {
        const float angle = frond * 360.0f / 7 + 10;
        // Marks where this frond's vertices begin, so that Transform below moves it alone and
        // leaves the trunk and the earlier fronds in place.
        const std::size_t mark = palm.VertexCount();
        palm.AddEllipsoid({1.1f, 0, 0}, {1.2f, 0.08f, 0.38f}, {.color = frond % 2 ? Leaf : Grass, .gloss = 0.3f}, 6,
                          10);
        // The matrices reach the vertices in reverse order: the frond, lying along x, is first
        // tipped 22 degrees down, then turned to its direction, then lifted to the crown.
        Matrix place = glm::translate(Matrix(1), crown);
        place = glm::rotate(place, glm::radians(angle), World::Up);
        place = glm::rotate(place, glm::radians(-22.0f), World::Forward);
        palm.Transform(mark, place);
    }
    palm.AddEllipsoid(crown, Vector3(0.28f), {.color = Color::Rgb(0x7A5230)}, 6, 8);
    return palm.Build();
}

MeshPtr RockMesh() {
    return MeshBuilder()
        .AddEllipsoid({0, 0.35f, 0}, {1.0f, 0.8f, 0.85f}, {.color = Color::Rgb(0xC9CFDE), .isFaceted = true}, 4, 6)
        .AddEllipsoid({0.9f, 0.15f, 0.5f}, {0.5f, 0.4f, 0.45f}, {.color = Color::Rgb(0xB4BBCC), .isFaceted = true}, 3,
                      5)
        .Build();
}

MeshPtr BushMesh() {
    MeshBuilder bush;
    const Vector3 balls[] = {{0, 0.45f, 0}, {0.55f, 0.35f, 0.2f}, {-0.5f, 0.3f, 0.1f}, {0.1f, 0.35f, -0.5f}};
    for (const Vector3 ball : balls)
        bush.AddEllipsoid(ball, Vector3(0.55f), {.color = DarkGrass, .gloss = 0.2f}, 7, 10);
    return bush.Build();
}

MeshPtr TuftMesh() {
    MeshBuilder tuft;
    for (int blade = 0; blade < 4; ++blade) {
        const float angle = blade * 1.7f;
        tuft.AddCone({std::cos(angle) * 0.1f, 0, std::sin(angle) * 0.1f},
                     {std::cos(angle) * 0.35f, 1, std::sin(angle) * 0.35f}, 0.07f, 0.35f, {.color = DarkGrass}, 4);
    }
    return tuft.Build();
}

MeshPtr FlowerMesh(Color petals) {
    MeshBuilder flower;
    for (int petal = 0; petal < 5; ++petal) {
        const float angle = petal * 2 * Pi / 5;
        flower.AddEllipsoid({std::cos(angle) * 0.09f, 0.05f, std::sin(angle) * 0.09f}, {0.07f, 0.03f, 0.07f},
                            {.color = petals}, 3, 5);
    }
    flower.AddEllipsoid({0, 0.07f, 0}, Vector3(0.05f), {.color = Color::Rgb(0xFFD93B)}, 3, 5);
    return flower.Build();
}

MeshPtr AppleMesh() {
    return MeshBuilder()
        .AddEllipsoid({0, 0.32f, 0}, {0.36f, 0.32f, 0.36f}, {.color = Color::Rgb(0xE8262B), .gloss = 1}, 10, 14)
        .AddCone({0, 0.55f, 0}, {0.15f, 1, 0}, 0.03f, 0.22f, {.color = Color::Rgb(0x6B4226)}, 5)
        .AddEllipsoid({0.1f, 0.7f, 0}, {0.13f, 0.03f, 0.06f}, {.color = Leaf, .gloss = 0.5f}, 3, 6)
        .Build();
}

MeshPtr OrangeMesh() {
    return MeshBuilder()
        .AddEllipsoid({0, 0.33f, 0}, Vector3(0.34f), {.color = Color::Rgb(0xFF9A1F), .gloss = 1}, 10, 14)
        .AddEllipsoid({0.05f, 0.68f, 0}, {0.12f, 0.03f, 0.06f}, {.color = Leaf, .gloss = 0.5f}, 3, 6)
        .Build();
}

MeshPtr BananaMesh() {
    std::vector<MeshBuilder::PathPoint> path;
    for (int step = 0; step <= 10; ++step) {
        const float t = static_cast<float>(step) / 10;
        // Walks an arc of radius 0.55 from -0.95 to 0.95 radians, so the middle lies lowest and
        // both ends curl up to about 0.43.
        const float angle = (t - 0.5f) * 1.9f;
        const Color skin = step == 0 || step == 10 ? Color::Rgb(0x6B4A20) : Color::Rgb(0xFFD93B);
        path.push_back({{std::sin(angle) * 0.55f, 0.2f + (1 - std::cos(angle)) * 0.55f, 0},
                        0.04f + 0.12f * std::sin(t * Pi),
                        skin});
    }
    return MeshBuilder().AddTube(path, 1, 10).Build();
}

// A stretch of body between five bones, from the first bone back along -z.
MeshPtr SegmentMesh() {
    std::vector<MeshBuilder::PathPoint> path;
    constexpr int Rings = 16;
    const float length = 4 * BoneSpacing;
    for (int ring = 0; ring <= Rings; ++ring) {
        const float along = length * static_cast<float>(ring) / Rings;
        // Rings 5, 6, 13 and 14 are light. The pattern repeats every 8 rings and the 16 steps hold
        // it twice, so the next segment carries on evenly where this one ends.
        const bool isStripe = ring % 8 >= 5 && ring % 8 <= 6;
        path.push_back({{0, 0, -along}, SnakeRadius, isStripe ? Color::Rgb(0xA8E2FF) : Color::Rgb(0x3C9BF5)});
    }
    return MeshBuilder().AddTube(path, 1, 14).Build();
}

MeshPtr HeadMesh() {
    MeshBuilder head;
    const Surface skin{.color = Color::Rgb(0x3C9BF5), .gloss = 1};
    head.AddEllipsoid({0, 0.05f, 0.25f}, {0.56f, 0.46f, 0.7f}, skin, 12, 16);
    head.AddEllipsoid({0, -0.08f, 0.55f}, {0.46f, 0.26f, 0.42f}, {.color = Color::Rgb(0x8ED2FF), .gloss = 1}, 8, 12);
    // Mirrors the face on x. Each layer of an eye reaches a little further forward than the one
    // beneath, to 0.67, 0.70 and 0.71, or the pupil and the glint would be hidden inside the
    // white.
    for (const float side : {-1.0f, 1.0f}) {
        head.AddEllipsoid({side * 0.27f, 0.42f, 0.45f}, {0.25f, 0.27f, 0.22f}, {.color = Colors::White, .gloss = 1}, 10,
                          12);
        head.AddEllipsoid({side * 0.29f, 0.46f, 0.63f}, {0.12f, 0.14f, 0.07f}, {.color = Color::Rgb(0x1A1A2E)}, 8, 10);
        head.AddEllipsoid({side * 0.25f, 0.52f, 0.69f}, {0.04f, 0.045f, 0.02f}, {.color = Colors::White}, 4, 6);
        head.AddEllipsoid({side * 0.12f, 0.0f, 0.93f}, {0.035f, 0.03f, 0.02f}, {.color = Color::Rgb(0x1A1A2E)}, 3, 5);
    }
    head.AddEllipsoid({0, -0.18f, 0.95f}, {0.07f, 0.025f, 0.2f}, {.color = Color::Rgb(0xFF5C8A)}, 4, 6);
    return head.Build();
}

MeshPtr TailMesh() {
    std::vector<MeshBuilder::PathPoint> path;
    for (int step = 0; step <= 8; ++step) {
        const float t = static_cast<float>(step) / 8;
        // Starts at the body's full radius, to meet the last segment flush, and narrows ever
        // faster to 0.063 at the tip.
        path.push_back({{0, 0, -t * 1.6f}, SnakeRadius * (1 - 0.85f * t * t), Color::Rgb(0x3C9BF5)});
    }
    return MeshBuilder().AddTube(path, 1, 14).Build();
}

SceneObject& At(SceneObject& root, const std::string& name, Vector3 position, float turn = 0, float scale = 1) {
    SceneObject& object = root.AddChild(name, position);
    object.SetLocalRotation(AngleAxis(turn, World::Up));
    object.SetLocalScale(scale);
    return object;
}

void Put(SceneObject& root, const MeshPtr& mesh, Vector3 position, float turn = 0, float scale = 1,
         Material material = {}) {
    At(root, "Prop", position, turn, scale).Add<MeshRenderer>(mesh, material);
}

// The body runs along a wave, head first; its bones face the way the snake goes.
void BuildSnake(SceneObject& root, Vector3 head, float heading) {
    // Neighbouring segments share a bone, so seven need 7 * 4 + 1 = 29: the first takes bones 0 to
    // 4, the next 4 to 8, the last 24 to 28. The shared bone keeps the joints closed in a bend.
    const int boneCount = SnakeSegments * 4 + 1;
    std::vector<SceneObject*> bones;
    const auto pathAt = [&](float distance) {
        // The sway is zero at distance 0, so the first bone sits exactly at the given head
        // position.
        const float sway = std::sin(distance * 0.55f) * 1.3f;
        const Vector3 back = AngleAxis(heading, World::Up) * -World::Forward;
        const Vector3 side = AngleAxis(heading + 90, World::Up) * World::Forward;
        return head + back * distance + side * sway;
    };
    for (int index = 0; index < boneCount; ++index) {
        const float distance = static_cast<float>(index) * BoneSpacing;
        SceneObject& bone = At(root, "Bone", pathAt(distance));
        // The wave's direction here, from points 0.05 either side of the bone. The nearer point
        // minus the farther one points towards the head; at the first bone this asks pathAt for a
        // small negative distance, which it can give.
        bone.SetForward(pathAt(distance - 0.05f) - pathAt(distance + 0.05f));
        bones.push_back(&bone);
    }
    const MeshPtr segment = SegmentMesh();
    const Material body{.color = Colors::White};
    for (int index = 0; index < SnakeSegments; ++index) {
        SkinnedMeshRenderer::Bones segmentBones;
        for (int bone = 0; bone < SkinnedMeshRenderer::BoneCount; ++bone)
            segmentBones[bone] = bones[index * 4 + bone];
        At(root, "Segment", {}).Add<SkinnedMeshRenderer>(segment, segmentBones, BoneSpacing, body);
    }
    SceneObject& headObject = At(root, "Head", bones.front()->Position());
    headObject.SetRotation(bones.front()->Rotation());
    headObject.Add<MeshRenderer>(HeadMesh());
    SceneObject& tail = At(root, "Tail", bones.back()->Position());
    tail.SetRotation(bones.back()->Rotation());
    tail.Add<MeshRenderer>(TailMesh());
}

} // namespace

// The fruit, as the game's recipes describe them.
const char* const FruitNames[6] = {"Apple", "Orange", "Banana", "Strawberry", "Cherry", "Pear"};

Camera& BuildIsland(SceneObject& root) {
    // Lies 0.01 under the island's outer ring, which is at -0.02, so the two surfaces do not fight
    // over the same depth.
    Put(root, MeshBuilder().AddBox({}, {400, 0, 400}, {.color = Sea}).Build(), {0, -0.03f, 0});
    Put(root, IslandMesh(), {});

    const MeshPtr palm = PalmMesh();
    Put(root, palm, {-6.5f, GrassHeight, 5.5f}, 20);
    Put(root, palm, {6.0f, GrassHeight, 6.5f}, 160, 0.9f);
    Put(root, palm, {-7.5f, GrassHeight, -4.0f}, -60, 1.1f);
    const MeshPtr rock = RockMesh();
    Put(root, rock, {4.5f, GrassHeight, -3.5f}, 30, 1.1f);
    Put(root, rock, {-3.0f, GrassHeight, 8.0f}, 200, 0.8f);
    const MeshPtr bush = BushMesh();
    Put(root, bush, {-4.5f, GrassHeight, 0.5f}, 0, 1.0f);
    Put(root, bush, {3.5f, GrassHeight, 7.5f}, 70, 0.8f);

    // A fixed seed scatters the plants the same way in every run. Adding or reordering draws below
    // moves the plants that follow.
    RandomSequence random(7);
    const MeshPtr tuft = TuftMesh();
    const MeshPtr flowers[] = {FlowerMesh(Colors::White), FlowerMesh(Color::Rgb(0xFF9ECF))};
    for (int index = 0; index < 60; ++index) {
        const float angle = random.Range(0.0f, 360.0f);
        // The square root spreads the plants evenly by area; without it they would crowd the
        // centre. A draw of 0.25 gives 0.5 * 0.8 = 0.4 of the shore's radius. The limit of 0.8
        // stays short of the grass's edge at 0.862.
        const float share = std::sqrt(random.Range(0.0f, 1.0f)) * 0.8f;
        const Vector3 place = AngleAxis(angle, World::Up) * Vector3(0, 0, Shore(angle) * share);
        if (index % 3 == 0)
            Put(root, flowers[index % 2], place + Vector3(0, GrassHeight, 0), angle, 1.4f);
        else
            Put(root, tuft, place + Vector3(0, GrassHeight, 0), angle, 1.2f);
    }

    const MeshPtr fruit[] = {AppleMesh(), OrangeMesh(), BananaMesh()};
    const Vector3 fruitPlaces[] = {{1.5f, 0, 2.5f},  {-1.0f, 0, 4.0f}, {3.0f, 0, 0.5f},  {-2.5f, 0, -2.0f},
                                   {0.5f, 0, -3.5f}, {2.5f, 0, 4.5f},  {-3.5f, 0, 2.5f}, {4.0f, 0, 2.8f},
                                   {-0.5f, 0, 1.0f}, {2.6f, 0, -2.6f}, {-1.8f, 0, 6.0f}, {2.0f, 0, -5.0f}};
    for (std::size_t index = 0; index < std::size(fruitPlaces); ++index)
        Put(root, fruit[index % 3], fruitPlaces[index] + Vector3(0, GrassHeight, 0), static_cast<float>(index) * 47,
            1.1f);

    // One body radius above the grass, at 1.02, so that the belly just touches it.
    BuildSnake(root, {0.5f, GrassHeight + SnakeRadius, -1.5f}, 165);

    SceneObject& sun = At(root, "Sun", {});
    sun.SetForward({0.45f, -0.8f, 0.4f});
    sun.Add<Light>();

    // The level camera: 57 degrees down, about 14 units across at the snake.
    const Vector3 target(0, GrassHeight, 0.5f);
    const Vector3 forward = AngleAxis(57, World::Right) * World::Forward;
    // Backs away from the target against the view, to about 28.3 high and z = -17.5, which keeps
    // the target in the middle of the picture.
    SceneObject& eye = At(root, "Camera", target - forward * 33.0f);
    eye.SetForward(forward);
    // The camera sits on an object under the root, so the reference is good only while that object
    // lives.
    return eye.Add<Camera>(Camera::Settings{.background = Sea});
}

} // namespace Engine::Screenshots
