#include "engine/render/DrawList.h"
#include "tests/engine/render/RenderScene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class DrawListTest : public RenderScene {
protected:
    DrawList Seen(const Camera& camera, bool drawsOutlines = false) {
        const Matrix viewProjection = camera.ProjectionMatrix(9.0f / 16.0f) * camera.ViewMatrix();
        return Gather({viewProjection, camera.Object().Position(), camera.Object().Forward(), camera.settings.layers,
                       false, drawsOutlines});
    }
};

TEST_F(DrawListTest, RenderersOfOneMeshAndShadingAreOneInstancedDrawWhateverTheirColours) {
    const Camera& camera = Look({0, 10, -10}, {});
    const MeshPtr cube = Cube();
    const MeshPtr other = Cube(Colors::Black, 0.5f);
    for (int index = 0; index < 10; ++index)
        Show(cube, {index % 5 - 2.0f, 0, index / 5.0f}, {.color = Color{index / 10.0f, 1, 1}, .emission = {}});
    for (int index = 0; index < 3; ++index)
        Show(other, {index - 1.0f, 1, 0});
    Show(cube, {0, 2, 0}, {.shading = Shading::Unlit});
    Show(cube, {1, 2, 0}, {.shading = Shading::Unlit});

    const DrawList list = Seen(camera);
    ASSERT_EQ(list.draws.size(), 3u);
    std::vector<int> counts;
    for (const Draw& draw : list.draws) {
        EXPECT_FALSE(draw.isBlended);
        counts.push_back(draw.instanceCount);
    }
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 10}));
    EXPECT_EQ(list.instances.size(), 15u);
    EXPECT_EQ(list.culledCount, 0);
}

TEST_F(DrawListTest, OutlinesFollowTheSolidRenderersOneDrawForEachMeshInTheirInk) {
    const Camera& camera = Look({0, 10, -10}, {});
    const MeshPtr cube = Cube();
    const MeshPtr ball = MeshBuilder().AddEllipsoid({}, Vector3(0.5f), {}).Build();
    const Color ink = Color::Rgb(0x23305C);
    // A snake's head and body under one outline: two cubes and a ball below it, and a bent segment.
    SceneObject& preview = Place("Preview", {});
    Outline& outline = preview.Add<Outline>(ink);
    for (const float x : {-1.0f, 1.0f})
        preview.AddChild("Eye", {x, 0, 0}).Add<MeshRenderer>(cube);
    preview.AddChild("Nose", {0, 0, 1}).Add<MeshRenderer>(ball);
    SkinnedMeshRenderer::Bones bones;
    for (int bone = 0; bone < SkinnedMeshRenderer::BoneCount; ++bone)
        bones[bone] = Place("Bone", {0, 0, -0.5f * bone});
    preview.AddChild("Body").Add<SkinnedMeshRenderer>(cube, bones, 0.5f);
    Show(cube, {3, 0, 0});
    Show(cube, {-3, 0, 0}, {.color = Colors::White.WithAlpha(0.5f)});

    ASSERT_EQ(Seen(camera).draws.size(), 4u) << "solid cubes, the ball, the segment and the see-through cube";
    const DrawList list = Seen(camera, true);
    ASSERT_EQ(list.draws.size(), 7u);
    for (int index = 0; index < 7; ++index)
        EXPECT_EQ(list.draws[index].isOutline, index >= 3 && index < 6) << index;
    EXPECT_TRUE(list.draws.back().isBlended) << "see-through renderers come after the outlines";
    int outlined = 0;
    for (const Draw& draw : list.draws) {
        if (!draw.isOutline)
            continue;
        outlined += draw.instanceCount;
        for (int instance = draw.firstInstance; instance < draw.firstInstance + draw.instanceCount; ++instance)
            EXPECT_EQ(list.instances[instance].color, ink);
    }
    EXPECT_EQ(outlined, 4) << "the cube outside the outline has none";
    EXPECT_EQ(list.boneRows.size(), 2u * 3 * SkinnedMeshRenderer::BoneCount) << "the segment's bones, twice";

    outline.SetEnabled(false);
    EXPECT_EQ(Seen(camera, true).draws.size(), 4u);
}

TEST_F(DrawListTest, CullsWhatLiesOutsideTheView) {
    // The camera stands at the origin looking forward, 40 degrees high and at 9:16.
    const Camera::Settings settings{.nearClip = 1, .farClip = 50};
    struct Case {
        Vector3 position;
        bool isSeen;
    };
    const Case cases[] = {
        {{0, 0, 10}, true},    {{0, 0, -10}, false}, {{0, 0, 60}, false},   {{0, 0, 0.2f}, false},
        {{30, 0, 10}, false},  {{0, 30, 10}, false}, {{0, 3.7f, 10}, true}, // its lower half pokes into the top
        {{0, 0, 50.4f}, true},                                              // it reaches back over the far plane
    };
    for (const Case& test : cases) {
        root = std::make_unique<SceneObject>("Scene");
        const Camera& eye = Look({}, World::Forward, settings);
        Show(Cube(), test.position);
        const DrawList list = Seen(eye);
        EXPECT_EQ(list.instances.size(), test.isSeen ? 1u : 0u)
            << test.position.x << " " << test.position.y << " " << test.position.z;
        EXPECT_EQ(list.culledCount, test.isSeen ? 0 : 1)
            << test.position.x << " " << test.position.y << " " << test.position.z;
    }
}

// The ground and the sea are made before what stands on them, yet drawn after it, in their own order.
TEST_F(DrawListTest, SolidRenderersDrawByTheirDrawOrderThenInTheOrderTheirMeshesWereMade) {
    const Camera& camera = Look({0, 10, -10}, {});
    const MeshPtr sea = Cube();
    const MeshPtr land = Cube();
    const MeshPtr fruit = Cube();
    const MeshPtr tree = Cube();
    Show(sea, {0, -2, 0}, {.drawOrder = 2});
    Show(land, {0, -1, 0}, {.drawOrder = 1});
    Show(fruit, {1, 0, 0});
    Show(tree, {-1, 0, 0});
    Show(fruit, {2, 0, 0}, {.color = Colors::White.WithAlpha(0.5f)});

    const DrawList list = Seen(camera);
    std::vector<MeshPtr> order;
    for (const Draw& draw : list.draws)
        order.push_back(draw.mesh);
    EXPECT_EQ(order, (std::vector<MeshPtr>{fruit, tree, land, sea, fruit}));
    EXPECT_TRUE(list.draws.back().isBlended);
}

TEST_F(DrawListTest, SeeThroughRenderersComeLastFarthestFirstAndOnlyNeighboursShareADraw) {
    const Camera& camera = Look({}, World::Forward);
    const MeshPtr cube = Cube();
    const MeshPtr ball = MeshBuilder().AddEllipsoid({}, Vector3(0.5f), {}).Build();
    const Color halfSeen = Colors::White.WithAlpha(0.5f);
    Show(cube, {0, 0, 10}, {.color = halfSeen});
    Show(cube, {0, 0, 30}, {.color = halfSeen});
    Show(ball, {0, 0, 20}, {.color = halfSeen});
    Show(cube, {0, 0, 31}, {.color = halfSeen});
    Show(cube, {1, 0, 10});
    Show(ball, {-1, 0, 12}, {.shading = Shading::Glow});

    const DrawList list = Seen(camera);
    ASSERT_EQ(list.draws.size(), 5u);
    EXPECT_FALSE(list.draws[0].isBlended);
    const auto depthOf = [&list](int instance) { return list.instances[instance].rows[2].w; };
    // Farthest first: the two far cubes in one draw, then the ball, the near glow and the near cube.
    EXPECT_EQ(list.draws[1].mesh, cube);
    EXPECT_EQ(list.draws[1].instanceCount, 2);
    EXPECT_EQ(depthOf(list.draws[1].firstInstance), 31);
    EXPECT_EQ(list.draws[2].mesh, ball);
    EXPECT_EQ(list.draws[3].shading, Shading::Glow);
    EXPECT_EQ(list.draws[4].mesh, cube);
    EXPECT_EQ(depthOf(list.draws[4].firstInstance), 10);
    for (std::size_t index = 1; index < list.draws.size(); ++index)
        EXPECT_TRUE(list.draws[index].isBlended);
}

TEST_F(DrawListTest, CameraSeesOnlyItsLayersAndTheSunOnlyWhatCastsShadows) {
    constexpr Layer Hidden{5};
    Camera& camera = Look({0, 10, -10}, {});
    camera.settings.layers = ~LayerMask{Hidden};
    const MeshPtr cube = Cube();
    Show(cube, {0, 0, 0});
    Show(cube, {1, 0, 0}).Object().SetLayer(Hidden);
    Show(cube, {2, 0, 0}, {.castsShadow = false});
    Show(cube, {3, 0, 0}, {.shading = Shading::Glow});
    Show(cube, {-1, 0, 0}, {.color = Colors::White.WithAlpha(0.5f)});

    EXPECT_EQ(Seen(camera).instances.size(), 4u);
    View fromSun{
        camera.ProjectionMatrix(1) * camera.ViewMatrix(), {0, 10, -10}, World::Forward, camera.settings.layers, true};
    const DrawList casters = Gather(fromSun);
    // The see-through one still casts, and nothing is blended into a shadow map.
    EXPECT_EQ(casters.instances.size(), 2u);
    ASSERT_EQ(casters.draws.size(), 1u);
    EXPECT_FALSE(casters.draws[0].isBlended);
}

// The sun looks straight down on a row of cubes along x, with the camera's view round the middle one: only the
// cubes whose shadows can fall in that view are drawn, each as its mesh's shadow caster when it has one.
TEST_F(DrawListTest, TheSunDrawsTheCastersOfWhatTheViewSeesByTheirShadowCasters) {
    const Camera& camera = Look({0, 10, -0.01f}, {});
    auto detailed = std::const_pointer_cast<Mesh>(Cube());
    const MeshPtr coarse = Cube(Colors::Black, 0.5f);
    detailed->shadowCaster = coarse;
    for (const float x : {0.0f, 3.0f, 40.0f, -40.0f})
        Show(detailed, {x, 0, 0});
    Show(Cube(), {0, 0, 2});

    const Matrix seen = camera.ProjectionMatrix(9.0f / 16.0f) * camera.ViewMatrix();
    View fromSun{glm::orthoLH_NO(-50.0f, 50.0f, -50.0f, 50.0f, -50.0f, 50.0f) *
                     glm::lookAtLH(Vector3(0, 20, 0), Vector3(0), World::Forward),
                 {0, 20, 0},
                 World::Down,
                 camera.settings.layers,
                 true};
    EXPECT_EQ(Gather(fromSun).instances.size(), 5u) << "without a view to fall in, every caster the sun sees";

    fromSun.receiverViewProjection = seen;
    const DrawList casters = Gather(fromSun);
    EXPECT_EQ(casters.instances.size(), 3u) << "the two far cubes are left out";
    EXPECT_EQ(casters.culledCount, 2);
    ASSERT_EQ(casters.draws.size(), 2u);
    int coarseCount = 0;
    for (const Draw& draw : casters.draws) {
        EXPECT_NE(draw.mesh, MeshPtr(detailed)) << "a mesh with a caster never casts itself";
        coarseCount += draw.mesh == coarse ? draw.instanceCount : 0;
    }
    EXPECT_EQ(coarseCount, 2);
    // A view from the sun into a smaller map takes the coarser caster where a mesh has one, and the caster elsewhere.
    const MeshPtr coarser = Cube(Colors::Black, 0.25f);
    detailed->coarseShadowCaster = coarser;
    fromSun.castsCoarsely = true;
    int coarserCount = 0;
    for (const Draw& draw : Gather(fromSun).draws)
        coarserCount += draw.mesh == coarser ? draw.instanceCount : 0;
    EXPECT_EQ(coarserCount, 2);
    EXPECT_EQ(Gather(fromSun).instances.size(), 3u);
    EXPECT_EQ(Seen(camera).draws.size(), 2u);
    for (const Draw& draw : Seen(camera).draws)
        EXPECT_TRUE(draw.mesh != coarse && draw.mesh != coarser) << "the camera draws the meshes themselves";
}

// Cubes with a middle and a distant likeness straight ahead of the camera: one near, one farther, one far, and one as
// far but grown four times. Each is drawn by the likeness for the share of the picture's width its bounds span (whole
// above View::MiddleShare, the distant one below View::DistantShare, the middle one between), and a view that does
// not say how wide the picture is draws every mesh whole.
TEST_F(DrawListTest, AMeshSeenSmallIsDrawnByItsMiddleOrDistantLikenessOrItsSketch) {
    const Camera& camera = Look({0, 0, 0}, {0, 0, 1});
    auto detailed = std::const_pointer_cast<Mesh>(Cube());
    const MeshPtr middle = Cube(Colors::White, 0.5f);
    const MeshPtr distant = Cube(Colors::Black, 0.5f);
    detailed->middle = middle;
    detailed->distant = distant;
    Show(detailed, {0, 0, 5});
    Show(detailed, {0, 0, 40});
    Show(detailed, {0, 0, 80});
    Show(detailed, {0, 0, 80}).Object().SetLocalScale(4);

    constexpr float Aspect = 9.0f / 16.0f;
    View view{camera.ProjectionMatrix(Aspect) * camera.ViewMatrix(), camera.Object().Position(),
              camera.Object().Forward(), camera.settings.layers};
    ASSERT_EQ(Gather(view).draws.size(), 1u);
    view.widthShare = camera.WidthShare(Aspect);
    // A unit cube's bounds are 1.73 across: 5 units ahead they span about 85% of the width, at 40 units 11%, at 80
    // units 5%, and grown four times there 21%.
    const DrawList list = Gather(view);
    ASSERT_EQ(list.draws.size(), 3u);
    for (const Draw& draw : list.draws)
        EXPECT_EQ(draw.instanceCount, draw.mesh == MeshPtr(detailed) ? 2 : 1);
    EXPECT_EQ(std::ranges::count(list.draws, middle, &Draw::mesh), 1);
    EXPECT_EQ(std::ranges::count(list.draws, distant, &Draw::mesh), 1);

    // A sketch is drawn only by a view that asks for sketches, and there in place of the distant likeness.
    const MeshPtr sketch = Cube(Colors::Black, 0.25f);
    detailed->sketch = sketch;
    EXPECT_EQ(std::ranges::count(Gather(view).draws, sketch, &Draw::mesh), 0);
    view.sketchShare = View::SketchShare;
    const DrawList sketched = Gather(view);
    EXPECT_EQ(std::ranges::count(sketched.draws, sketch, &Draw::mesh), 1);
    EXPECT_EQ(std::ranges::count(sketched.draws, distant, &Draw::mesh), 0);
    EXPECT_EQ(std::ranges::count(sketched.draws, middle, &Draw::mesh), 1);

    // A view that leaves what is hidden out draws from the lean form and its own likenesses: here a middle one alone,
    // so the far cube is drawn by the lean form's middle likeness. A sketch stands before the lean form.
    view.sketchShare = 0;
    auto lean = std::const_pointer_cast<Mesh>(Cube());
    const MeshPtr leanMiddle = Cube(Colors::White, 0.5f);
    lean->middle = leanMiddle;
    detailed->lean = lean;
    view.leavesHiddenOut = true;
    const DrawList leanList = Gather(view);
    ASSERT_EQ(leanList.draws.size(), 2u);
    EXPECT_EQ(std::ranges::count(leanList.draws, MeshPtr(lean), &Draw::mesh), 1);
    EXPECT_EQ(std::ranges::count(leanList.draws, leanMiddle, &Draw::mesh), 1);
    for (const Draw& draw : leanList.draws)
        EXPECT_EQ(draw.instanceCount, 2);
    view.sketchShare = View::SketchShare;
    EXPECT_EQ(std::ranges::count(Gather(view).draws, sketch, &Draw::mesh), 1);
}

// The same cubes seen from the sun, for that camera's view: the far one, which the camera draws by its likeness, casts
// no shadow; a cube as far without a likeness, and the near one, cast theirs. A view from the sun that is not told
// how wide the camera's picture is lets every caster cast.
TEST_F(DrawListTest, AMeshSeenSmallCastsNoShadow) {
    const Camera& camera = Look({0, 0, 0}, {0, 0, 1});
    auto detailed = std::const_pointer_cast<Mesh>(Cube());
    detailed->distant = Cube(Colors::Black, 0.5f);
    Show(detailed, {0, 0, 5});
    Show(detailed, {0, 0, 80});
    Show(Cube(), {1, 0, 80});

    constexpr float Aspect = 9.0f / 16.0f;
    View fromSun{glm::orthoLH_NO(-100.0f, 100.0f, -100.0f, 100.0f, -50.0f, 50.0f) *
                     glm::lookAtLH(Vector3(0, 20, 0), Vector3(0), World::Forward),
                 {0, 20, 0},
                 World::Down,
                 camera.settings.layers,
                 true};
    fromSun.receiverViewProjection = camera.ProjectionMatrix(Aspect) * camera.ViewMatrix();
    fromSun.receiverPosition = camera.Object().Position();
    fromSun.receiverForward = camera.Object().Forward();
    EXPECT_EQ(Gather(fromSun).instances.size(), 3u);
    fromSun.receiverWidthShare = camera.WidthShare(Aspect);
    const DrawList casters = Gather(fromSun);
    EXPECT_EQ(casters.instances.size(), 2u);
    EXPECT_EQ(casters.culledCount, 1);
    int detailedCount = 0;
    for (const Draw& draw : casters.draws)
        detailedCount += draw.mesh == MeshPtr(detailed) ? draw.instanceCount : 0;
    EXPECT_EQ(detailedCount, 1) << "only the near cube of the two with a likeness";
}

TEST_F(DrawListTest, HiddenAndDisabledRenderersAreNotDrawn) {
    const Camera& camera = Look({0, 10, -10}, {});
    MeshRenderer& hidden = Show(Cube(), {});
    MeshRenderer& disabled = Show(Cube(), {1, 0, 0});
    hidden.Object().Hide();
    disabled.SetEnabled(false);
    EXPECT_TRUE(Seen(camera).instances.empty());
    hidden.Object().Show();
    EXPECT_EQ(Seen(camera).instances.size(), 1u);
}

TEST_F(DrawListTest, SkinnedSegmentsAreOneDrawOverFiveBonesEach) {
    const Camera& camera = Look({0, 20, -5}, {});
    const MeshPtr segment = Cube();
    constexpr float Spacing = 0.25f;
    constexpr int Segments = 20;
    for (int index = 0; index < Segments; ++index) {
        SkinnedMeshRenderer::Bones bones;
        for (int bone = 0; bone < SkinnedMeshRenderer::BoneCount; ++bone)
            bones[bone] = Place("Bone", {index * 0.3f - 3, 0, -bone * Spacing});
        Place("Segment", {}).Add<SkinnedMeshRenderer>(segment, bones, Spacing);
    }
    const DrawList list = Seen(camera);
    ASSERT_EQ(list.draws.size(), 1u);
    EXPECT_TRUE(list.draws[0].isSkinned);
    EXPECT_EQ(list.draws[0].instanceCount, Segments);
    EXPECT_EQ(list.boneRows.size(), 3u * SkinnedMeshRenderer::BoneCount * Segments);
    // The last segment's third bone: a translation to where it stands, less its place at rest.
    const Instance& last = list.instances.back();
    const int bone = static_cast<int>(last.rows[0].x) + 2;
    EXPECT_FLOAT_EQ(last.rows[0].y, Spacing);
    EXPECT_FLOAT_EQ(list.boneRows[bone * 3].w, (Segments - 1) * 0.3f - 3);
    EXPECT_FLOAT_EQ(list.boneRows[bone * 3 + 2].w, 0);
}

TEST_F(DrawListTest, BoundsOfABentMeshFollowItsBones) {
    SkinnedMeshRenderer::Bones bones;
    for (int bone = 0; bone < SkinnedMeshRenderer::BoneCount; ++bone)
        bones[bone] = Place("Bone", {bone * 10.0f, 0, 0});
    const auto& renderer = Place("Segment", {}).Add<SkinnedMeshRenderer>(Cube(), bones, 1.0f);
    const Bounds bounds = WorldBounds(renderer);
    EXPECT_LE(bounds.min.x, -0.5f);
    EXPECT_GE(bounds.max.x, 40.5f);
    // A bone that is gone leaves its part of the mesh at rest under the renderer's object.
    bones[4]->Destroy();
    SceneObject::DestroyDoomed();
    EXPECT_LE(WorldBounds(renderer).max.x, 31.5f);
}

} // namespace
} // namespace Engine::Testing
