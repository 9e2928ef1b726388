#include "engine/models/Models.h"
#include "engine/resources/Data.h"

#include "tests/engine/device/FakeDevice.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <unistd.h>

namespace Engine {
namespace {

class ModelsTest : public testing::Test {
protected:
    void SetUp() override {
        device.resources = std::filesystem::temp_directory_path() / ("models-" + std::to_string(getpid()));
    }
    void TearDown() override { std::filesystem::remove_all(device.resources); }

    void Write(const std::string& path, const std::string& text) {
        const auto file = device.resources / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    Testing::FakeDevice device;
};

// Every triangle winds clockwise seen from outside: in a left-handed space its cross product points away from the
// centre of a convex shape.
int InwardTriangles(const Mesh& mesh, Vector3 center) {
    int inward = 0;
    for (std::size_t index = 0; index + 2 < mesh.indices.size(); index += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[index]].position;
        const Vector3 b = mesh.vertices[mesh.indices[index + 1]].position;
        const Vector3 c = mesh.vertices[mesh.indices[index + 2]].position;
        inward += glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - center) < 0 ? 1 : 0;
    }
    return inward;
}

TEST_F(ModelsTest, ARecipeBecomesAMainMeshAndAChildForEachPartSharingOneMaterial) {
    Write("Models/Frog", R"({
        "shapes": [
            {"kind": "ellipsoid", "at": [0, 0.5, 0], "size": [1, 0.5, 1], "color": "#3FB52B", "gloss": 1},
            {"kind": "ellipsoid", "at": [0.4, 1, 0.5], "size": [0.2, 0.2, 0.2], "color": "#FFFFFF", "mirror": true,
             "part": "Eyes"},
            {"kind": "box", "at": [0, 0, 0], "size": [2, 0.1, 2], "faceted": true, "turn": [0, 45, 0]}
        ],
        "parts": {"Eyes": {"pivot": [0, 1, 0.5]}},
        "icon": {"yaw": 180, "zoom": 1.5}
    })");
    SceneObject frog("Frog");
    MeshRenderer& renderer = Models::Attach(frog, "Models/Frog");
    SceneObject* eyes = frog.Find("Eyes");
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->LocalPosition(), Vector3(0, 1, 0.5f));
    auto* eyeRenderer = eyes->Get<MeshRenderer>();
    ASSERT_NE(eyeRenderer, nullptr);
    renderer.Material().emission = Colors::White;
    EXPECT_EQ(eyeRenderer->Material().emission, Colors::White) << "a part glows with the rest";

    // The eyes lie about their pivot, one on each side.
    const Bounds& eyeBounds = eyeRenderer->Mesh()->bounds;
    EXPECT_NEAR(eyeBounds.min.x, -0.6f, 1e-4f);
    EXPECT_NEAR(eyeBounds.max.x, 0.6f, 1e-4f);
    EXPECT_NEAR(eyeBounds.max.y, 0.2f, 1e-4f);
    // The turned box reaches out to the corner's diagonal.
    EXPECT_NEAR(renderer.Mesh()->bounds.max.x, std::sqrt(2.0f), 1e-4f);

    const MeshPtr whole = Models::LoadMesh("Models/Frog");
    EXPECT_NEAR(whole->bounds.max.y, 1.2f, 1e-4f);
    EXPECT_EQ(whole, Models::LoadMesh("Models/Frog")) << "meshed once";
    const Models::IconView icon = Models::IconViewOf("Models/Frog");
    EXPECT_EQ(icon.yaw, 180);
    EXPECT_EQ(icon.pitch, 20);
    EXPECT_EQ(icon.zoom, 1.5f);
}

TEST_F(ModelsTest, EveryShapeFacesOutwardMirroredOrNot) {
    Write("Models/Shapes", R"({"shapes": [
        {"kind": "ellipsoid", "at": [2, 0, 0], "size": [1, 2, 1], "mirror": true},
        {"kind": "cone", "at": [0, 5, 0], "axis": [0, 1, 0], "radius": 1, "height": 1}]})");
    const MeshPtr mesh = Models::LoadMesh("Models/Shapes");
    Mesh left;
    Mesh right;
    Mesh cone;
    for (std::size_t index = 0; index + 2 < mesh->indices.size(); index += 3) {
        const Vector3 corner = mesh->vertices[mesh->indices[index]].position;
        Mesh& part = corner.y > 4.5f ? cone : corner.x > 0 ? right : left;
        for (int offset = 0; offset < 3; ++offset) {
            part.indices.push_back(static_cast<std::uint32_t>(part.vertices.size()));
            part.vertices.push_back(mesh->vertices[mesh->indices[index + offset]]);
        }
    }
    EXPECT_GT(right.indices.size(), 100u);
    EXPECT_EQ(left.indices.size(), right.indices.size());
    EXPECT_EQ(InwardTriangles(right, {2, 0, 0}), 0);
    EXPECT_EQ(InwardTriangles(left, {-2, 0, 0}), 0);
    EXPECT_EQ(InwardTriangles(cone, {0, 5.25f, 0}), 0);
}

// A head with an ear sticking out, a spot on its crown, a mirrored dot on its cheeks and the inside of the ear: the
// coarser shadow leaves out the small shapes that lie within a larger one of their part but for less than the least
// width worth casting, and keeps the ear; the finer shadow keeps them all.
TEST_F(ModelsTest, TheCoarserShadowLeavesOutSmallShapesLyingWithinALargerOne) {
    const std::string head = R"({"kind": "ellipsoid", "size": [0.6, 0.5, 0.6], "rings": 9, "sectors": 14})";
    const std::string ear =
        R"({"kind": "ellipsoid", "at": [0.45, 0.5, 0], "size": [0.18, 0.18, 0.09], "rings": 5, "sectors": 8})";
    const std::string within[] = {
        R"({"kind": "ellipsoid", "at": [0, 0.48, 0], "size": [0.1, 0.04, 0.1], "rings": 4, "sectors": 8})",
        R"({"kind": "ellipsoid", "at": [0.3, 0, 0.5], "size": [0.06, 0.06, 0.04], "rings": 4, "sectors": 6,
            "mirror": true})",
        R"({"kind": "ellipsoid", "at": [0.46, 0.51, 0.04], "size": [0.1, 0.1, 0.05], "rings": 4, "sectors": 6})"};
    const auto load = [this](const std::string& name, const std::string& shapes) {
        Write("Models/" + name, R"({"shapes": [)" + shapes + "]}");
        const MeshPtr mesh = Models::LoadMesh("Models/" + name);
        EXPECT_TRUE(mesh->shadowCaster && mesh->coarseShadowCaster) << name;
        return mesh;
    };
    const MeshPtr bare = load("Bare", head + "," + ear);
    const MeshPtr alone = load("Alone", head);
    const MeshPtr dressed = load("Dressed", head + "," + ear + "," + within[0] + "," + within[1] + "," + within[2]);
    EXPECT_GT(bare->coarseShadowCaster->indices.size(), alone->coarseShadowCaster->indices.size()) << "the ear casts";
    EXPECT_EQ(dressed->coarseShadowCaster->indices.size(), bare->coarseShadowCaster->indices.size());
    EXPECT_GT(dressed->shadowCaster->indices.size(), bare->shadowCaster->indices.size());
    // Standing out of the head by more than that, the spot casts again.
    const MeshPtr raised = load("Raised", head + "," + ear + "," +
                                              R"({"kind": "ellipsoid", "at": [0, 0.6, 0], "size": [0.1, 0.1, 0.1],
                                                  "rings": 4, "sectors": 8})");
    EXPECT_GT(raised->coarseShadowCaster->indices.size(), bare->coarseShadowCaster->indices.size());
}

// An apple of a ball, a thin stem and a tube open where it meets the ball: its shadow is cast by a coarser likeness
// with half the rings and sectors and no stem, and an open end has no cap.
TEST_F(ModelsTest, AMeshCastsItsShadowWithACoarserLikenessAndATubeMayBeOpen) {
    Write("Models/Ball", R"({"shapes": [
        {"kind": "ellipsoid", "at": [0, 0.3, 0], "size": [0.3, 0.3, 0.3], "rings": 8, "sectors": 12},
        {"kind": "cone", "at": [0, 0.6, 0], "radius": 0.02, "height": 0.2, "sectors": 6}]})");
    const MeshPtr ball = Models::LoadMesh("Models/Ball");
    // 2 x 12 x 7 for the ball and 2 x 6 for the stem; 2 x 6 x 3 for the ball alone.
    EXPECT_EQ(ball->indices.size() / 3, 180u);
    ASSERT_TRUE(ball->shadowCaster);
    EXPECT_EQ(ball->shadowCaster->indices.size() / 3, 36u);
    EXPECT_FALSE(ball->shadowCaster->shadowCaster);
    EXPECT_NEAR(ball->shadowCaster->bounds.max.y, 0.6f, 1e-4f) << "the stem casts nothing";
    // For a smaller map, a coarser one still: a quarter of the rings, but no fewer than three, and the same sectors.
    ASSERT_TRUE(ball->coarseShadowCaster);
    EXPECT_EQ(ball->coarseShadowCaster->indices.size() / 3, 2u * 6 * 2);

    EXPECT_FALSE(ball->distant) << "a recipe that does not ask for one has no distant likeness";

    // A bunch of two lumps with a leaf, seen small by a likeness that keeps the leaf, and casting the shadow of the
    // one blot its recipe gives.
    Write("Models/Bunch", R"({"distantLikeness": true, "shapes": [
        {"kind": "ellipsoid", "at": [0.1, 0.2, 0], "size": [0.1, 0.1, 0.1], "rings": 4, "sectors": 8},
        {"kind": "ellipsoid", "at": [-0.1, 0.2, 0], "size": [0.1, 0.1, 0.1], "rings": 4, "sectors": 8},
        {"kind": "ellipsoid", "at": [0, 0.35, 0.1], "size": [0.12, 0.02, 0.08], "rings": 2, "sectors": 6}],
        "shadow": [{"kind": "ellipsoid", "at": [0, 0.2, 0], "size": [0.2, 0.1, 0.1], "rings": 3, "sectors": 6}]})");
    const MeshPtr bunch = Models::LoadMesh("Models/Bunch");
    // 2 x 2 x 8 x 3 for the lumps and 2 x 6 for the leaf; at a distance 2 x 2 x 4 x 1 and 2 x 4 for the leaf.
    EXPECT_EQ(bunch->indices.size() / 3, 108u);
    ASSERT_TRUE(bunch->distant);
    EXPECT_EQ(bunch->distant->indices.size() / 3, 24u);
    EXPECT_NEAR(bunch->distant->bounds.max.y, 0.37f, 1e-4f) << "the leaf stays";
    ASSERT_TRUE(bunch->shadowCaster);
    EXPECT_EQ(bunch->shadowCaster->indices.size() / 3, 24u);
    EXPECT_FALSE(bunch->coarseShadowCaster) << "the blot is as coarse as it comes";
    // A recipe may give a coarser blot still for the coarser shadow.
    Write("Models/Heap", R"({"shapes": [
        {"kind": "ellipsoid", "at": [0.1, 0.2, 0], "size": [0.1, 0.1, 0.1], "rings": 4, "sectors": 8},
        {"kind": "ellipsoid", "at": [-0.1, 0.2, 0], "size": [0.1, 0.1, 0.1], "rings": 4, "sectors": 8}],
        "shadow": [{"kind": "ellipsoid", "at": [0, 0.2, 0], "size": [0.2, 0.1, 0.1], "rings": 3, "sectors": 6}],
        "coarseShadow": [{"kind": "ellipsoid", "at": [0, 0.2, 0], "size": [0.2, 0.1, 0.1], "rings": 2, "sectors": 4}]})");
    const MeshPtr heap = Models::LoadMesh("Models/Heap");
    ASSERT_TRUE(heap->shadowCaster && heap->coarseShadowCaster);
    EXPECT_EQ(heap->shadowCaster->indices.size() / 3, 24u);
    EXPECT_EQ(heap->coarseShadowCaster->indices.size() / 3, 8u);

    const auto tube = [this](const std::string& name, const std::string& ends) {
        Write("Models/" + name, R"({"shapes": [{"kind": "tube", "points": [[0, 0, 0, 0.4], [0, 0, -0.4, 0.4],
            [0, 0, -0.8, 0.4]], "sectors": 8)" +
                                    ends + "}]}");
        return Models::LoadMesh("Models/" + name)->indices.size() / 3;
    };

    // A segment of a spotted body, seen at a level's size by a middle likeness: the tube keeps its rings and sectors,
    // so that it meets a neighbour drawn whole ring to ring; the spot, of three rings, and the larger ellipsoid keep
    // their sectors, and the ellipsoid three quarters of its rings.
    Write("Models/Segment", R"({"shapes": [
        {"kind": "tube", "points": [[0, 0, 0, 0.4], [0, 0, -0.4, 0.4], [0, 0, -0.8, 0.4]], "sectors": 8},
        {"kind": "ellipsoid", "at": [0, 0.55, -0.4], "size": [0.06, 0.05, 0.07], "rings": 3, "sectors": 6},
        {"kind": "ellipsoid", "at": [0, 0.1, -0.2], "size": [0.45, 0.4, 0.14], "rings": 5, "sectors": 10}]})");
    const MeshPtr segment = Models::LoadMesh("Models/Segment");
    // 2 x 8 x 2 and two caps of 8 for the tube, 2 x 6 x 2 for the spot and 2 x 10 x 4 for the ridge; in the middle
    // likeness 2 x 10 x 3 for the ridge.
    constexpr std::size_t tubeTriangles = 2 * 8 * 2 + 2 * 8;
    EXPECT_EQ(segment->indices.size() / 3, tubeTriangles + 104u);
    ASSERT_TRUE(segment->middle);
    EXPECT_EQ(segment->middle->indices.size() / 3, tubeTriangles + 84u);
    EXPECT_NEAR(segment->middle->bounds.max.y, 0.6f, 1e-4f) << "the spot stays";
    EXPECT_FALSE(segment->distant);
    // A mesh whose shapes the middle likeness would keep as they are has none.
    Write("Models/Crate", R"({"shapes": [{"kind": "box", "size": [1, 1, 1]}]})");
    EXPECT_FALSE(Models::LoadMesh("Models/Crate")->middle);

    // A tube's shadow keeps every other point between its ends, and the coarser one every fourth, each with six of
    // its eight sectors.
    Write("Models/Long", R"({"shapes": [{"kind": "tube", "points": [[0, 0, 0, 0.4], [0, 0, -0.2, 0.4],
        [0, 0, -0.4, 0.4], [0, 0, -0.6, 0.4], [0, 0, -0.8, 0.4]], "sectors": 8}]})");
    const MeshPtr long_ = Models::LoadMesh("Models/Long");
    ASSERT_TRUE(long_->shadowCaster && long_->coarseShadowCaster);
    EXPECT_EQ(long_->shadowCaster->indices.size() / 3, 2u * 6 * 2 + 2 * 6);
    EXPECT_EQ(long_->coarseShadowCaster->indices.size() / 3, 2u * 6 + 2 * 6);

    EXPECT_EQ(tube("Closed", ""), 2u * 8 * 2 + 2 * 8);
    EXPECT_EQ(tube("Open", R"(, "firstCap": false, "lastCap": false)"), 2u * 8 * 2);
    EXPECT_EQ(tube("Half", R"(, "lastCap": false)"), 2u * 8 * 2 + 8);
}

// A body segment banded in colours is several tubes, each starting where the one before it ends. The coarser shadow
// casts them as one tube, whose rings between the ends lie on the way from one end to the other and are left out;
// tubes that do not follow on, apart, at another radius or turned, keep shadows of their own.
TEST_F(ModelsTest, TheCoarserShadowCastsTubesThatFollowOnAsOne) {
    const auto band = [](float from, float to, float radius, const std::string& more = "") {
        return fmt::format(R"({{"kind": "tube", "points": [[0, 0, {}, {}], [0, 0, {}, {}]], "sectors": 10{}}})", from,
                           radius, to, radius, more);
    };
    const auto coarse = [this](const std::string& name, const std::string& shapes) {
        Write("Models/" + name, R"({"joinsNeighbours": true, "shapes": [)" + shapes + "]}");
        const MeshPtr mesh = Models::LoadMesh("Models/" + name);
        EXPECT_TRUE(mesh->coarseShadowCaster) << name;
        return mesh->coarseShadowCaster ? mesh->coarseShadowCaster : mesh;
    };
    const std::string bands =
        band(0, -0.05f, 0.4f) + ", " + band(-0.05f, -0.4f, 0.4f) + ", " + band(-0.4f, -0.8f, 0.4f);
    const MeshPtr banded = coarse("Banded", bands);
    // One open tube of six sectors from end to end.
    EXPECT_EQ(banded->indices.size() / 3, 2u * 6);
    EXPECT_NEAR(banded->bounds.min.z, -0.8f, 1e-5f);
    EXPECT_NEAR(banded->bounds.max.z, 0, 1e-5f);
    for (const Vertex& vertex : banded->vertices)
        EXPECT_NEAR(glm::length(Vector2(vertex.position)), 0.4f, 1e-5f);

    struct Case {
        const char* name;
        std::string shapes;
        std::size_t triangles;
    };
    const std::vector<Case> cases = {
        {"Narrowing", band(0, -0.4f, 0.4f) + ", " + band(-0.4f, -0.8f, 0.3f), 2 * 2 * 6},
        {"Apart", band(0, -0.3f, 0.4f) + ", " + band(-0.4f, -0.8f, 0.4f), 2 * 2 * 6},
        {"Turned", band(0, -0.4f, 0.4f) + ", " + band(-0.4f, -0.8f, 0.4f, R"(, "turn": [0, 0, 10])"), 2 * 2 * 6},
    };
    for (const Case& each : cases)
        EXPECT_EQ(coarse(each.name, each.shapes)->indices.size() / 3, each.triangles) << each.name;
}

// A triangle's three corners, for telling which shape of a test recipe it belongs to.
std::array<Vector3, 3> CornersOf(const Mesh& mesh, std::size_t triangle) {
    return {mesh.vertices[mesh.indices[3 * triangle]].position, mesh.vertices[mesh.indices[3 * triangle + 1]].position,
            mesh.vertices[mesh.indices[3 * triangle + 2]].position};
}

// A head with an eye half sunk into it and a lump wholly inside, beside a bent tube with a bead in the crook of its
// bend: the lean likeness leaves out the lump and the eye's sunk half, but not the bead, which the bend does not hold.
TEST_F(ModelsTest, ALeanLikenessLeavesOutWhatLiesInsideAnotherConvexShape) {
    Write("Models/SunkEyes", R"({"shapes": [
        {"kind": "ellipsoid", "size": [0.5, 0.5, 0.5], "rings": 8, "sectors": 12},
        {"kind": "ellipsoid", "at": [0.45, 0, 0], "size": [0.1, 0.1, 0.1], "rings": 6, "sectors": 8},
        {"kind": "ellipsoid", "at": [0, 0.1, 0], "size": [0.1, 0.1, 0.1], "rings": 4, "sectors": 6},
        {"kind": "tube", "points": [[3, 0, 0, 0.3], [3, 0, -2, 0.3], [5, 0, -2, 0.3]], "sectors": 8},
        {"kind": "ellipsoid", "at": [3.5, 0, -1.5], "size": [0.1, 0.1, 0.1], "rings": 4, "sectors": 6}]})");
    const MeshPtr head = Models::LoadMesh("Models/SunkEyes");
    ASSERT_TRUE(head->lean);
    EXPECT_FALSE(head->lean->lean);
    const auto count = [](const Mesh& mesh, const auto& isOf) {
        int counted = 0;
        for (std::size_t triangle = 0; triangle < mesh.indices.size() / 3; ++triangle)
            counted += std::ranges::all_of(CornersOf(mesh, triangle), isOf) ? 1 : 0;
        return counted;
    };
    const auto isLump = [](Vector3 corner) { return glm::distance(corner, Vector3(0, 0.1f, 0)) < 0.11f; };
    const auto isEye = [](Vector3 corner) { return glm::distance(corner, Vector3(0.45f, 0, 0)) < 0.11f; };
    const auto isBead = [](Vector3 corner) { return glm::distance(corner, Vector3(3.5f, 0, -1.5f)) < 0.11f; };
    const auto isOutsideHead = [](Vector3 corner) { return Length(corner) > 0.5f; };
    EXPECT_EQ(count(*head, isLump), 2 * 6 * 3);
    EXPECT_EQ(count(*head->lean, isLump), 0);
    const int eye = count(*head, isEye);
    const int leanEye = count(*head->lean, isEye);
    EXPECT_GT(leanEye, 0);
    EXPECT_LT(leanEye, eye);
    // Every triangle of the eye with a corner out of the head stays.
    const auto isEyeOutOfHead = [&](const Mesh& mesh) {
        int counted = 0;
        for (std::size_t triangle = 0; triangle < mesh.indices.size() / 3; ++triangle) {
            const auto corners = CornersOf(mesh, triangle);
            counted += std::ranges::all_of(corners, isEye) && std::ranges::any_of(corners, isOutsideHead) ? 1 : 0;
        }
        return counted;
    };
    EXPECT_EQ(isEyeOutOfHead(*head->lean), isEyeOutOfHead(*head));
    EXPECT_EQ(count(*head->lean, isBead), 2 * 6 * 3);
    EXPECT_EQ(head->lean->indices.size() / 3, head->indices.size() / 3 - 2 * 6 * 3 - (eye - leanEye));
    // Only the corners its triangles use are kept, and the bounds are the same.
    std::vector<bool> isUsed(head->lean->vertices.size(), false);
    for (const std::uint32_t index : head->lean->indices)
        isUsed[index] = true;
    EXPECT_TRUE(std::ranges::all_of(isUsed, [](bool used) { return used; }));
    EXPECT_EQ(head->lean->bounds.min, head->bounds.min);
    EXPECT_EQ(head->lean->bounds.max, head->bounds.max);

    // A body segment's tubes meet its neighbours' at either end: its lean likeness has no caps and, seen at a level's
    // size, a ring at every other point between its ends. Its end rings are where the whole mesh has them, so that it
    // meets a neighbour drawn either way ring to ring.
    Write("Models/Joined", R"({"joinsNeighbours": true, "shapes": [{"kind": "tube", "points": [[0, 0, 0, 0.4],
        [0, 0, -0.2, 0.4], [0, 0, -0.4, 0.4], [0, 0, -0.6, 0.4], [0, 0, -0.8, 0.4]], "sectors": 8}]})");
    const MeshPtr segment = Models::LoadMesh("Models/Joined");
    EXPECT_EQ(segment->indices.size() / 3, 2u * 8 * 4 + 2 * 8);
    EXPECT_FALSE(segment->middle) << "drawn whole, a segment keeps its rings at every size";
    ASSERT_TRUE(segment->lean && segment->lean->middle);
    EXPECT_EQ(segment->lean->indices.size() / 3, 2u * 8 * 4);
    EXPECT_EQ(segment->lean->middle->indices.size() / 3, 2u * 8 * 2);
    const auto endRing = [](const Mesh& mesh, float z) {
        // To a hundred-thousandth, so that a seam's two corners are one place.
        std::set<std::array<long, 3>> ring;
        for (const Vertex& vertex : mesh.vertices) {
            const Vector3 place = glm::round(vertex.position * 1e5f);
            if (std::abs(vertex.position.z - z) < 1e-6f && glm::length(Vector2(vertex.position)) > 0.39f)
                ring.insert({std::lround(place.x), std::lround(place.y), std::lround(place.z)});
        }
        return ring;
    };
    for (const float end : {0.0f, -0.8f}) {
        EXPECT_EQ(endRing(*segment, end).size(), 8u);
        EXPECT_EQ(endRing(*segment->lean, end), endRing(*segment, end));
        EXPECT_EQ(endRing(*segment->lean->middle, end), endRing(*segment, end));
    }
    EXPECT_TRUE(endRing(*segment->lean->middle, -0.2f).empty());
    EXPECT_EQ(endRing(*segment->lean->middle, -0.4f).size(), 8u);
    ASSERT_TRUE(segment->coarseShadowCaster);
    EXPECT_EQ(segment->coarseShadowCaster->indices.size() / 3, 2u * 6) << "the software shadow is open too";
    // Without the promise, the same tubes keep their caps.
    Write("Models/Pipe",
          R"({"shapes": [{"kind": "tube", "points": [[0, 0, 0, 0.4], [0, 0, -0.8, 0.4]], "sectors": 8}]})");
    EXPECT_FALSE(Models::LoadMesh("Models/Pipe")->lean);
}

TEST_F(ModelsTest, AMalformedRecipeNamesItsFileAndField) {
    Write("Models/Bad", R"({"shapes": [{"kind": "pyramid"}]})");
    Write("Models/Short", R"({"shapes": [{"kind": "tube", "points": [[0, 0, 0, 1]]}]})");
    Write("Models/Moving", R"({"shapes": [], "clips": [{"name": "wag", "tracks": [{"part": "Tail"}]}]})");
    for (const char* path : {"Models/Bad", "Models/Short", "Models/Moving", "Models/Missing"}) {
        try {
            Models::LoadMesh(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string(path).substr(7)), std::string::npos) << error.what();
        }
    }
}

// A sketch must stand for the main mesh in fewer triangles, with each of its shapes written out.
TEST_F(ModelsTest, ASketchWithoutTrianglesOrAsLargeAsItsModelOrOfAPartIsRefused) {
    const std::string body = R"({"kind": "ellipsoid", "size": [0.3, 0.3, 0.3], "rings": 4, "sectors": 6)";
    const std::string shapes = R"({"shapes": [)" + body + "}], ";
    Write("Models/Sketched", shapes + R"("sketch": [)" + body + R"(, "rings": 2}]})");
    EXPECT_NO_THROW(Models::LoadMesh("Models/Sketched"));
    Write("Models/Empty", shapes + R"("sketch": []})");
    Write("Models/Whole", shapes + R"("sketch": [)" + body + "}]}");
    Write("Models/Part", shapes + R"("sketch": [)" + body + R"(, "rings": 2, "part": "Eyes"}]})");
    Write("Models/Mirrored", shapes + R"("sketch": [)" + body + R"(, "rings": 2, "mirror": true}]})");
    for (const char* path : {"Models/Empty", "Models/Whole", "Models/Part", "Models/Mirrored"}) {
        try {
            Models::LoadMesh(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(std::string(path).substr(7)), std::string::npos) << message;
            EXPECT_NE(message.find("sketch"), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace Engine
