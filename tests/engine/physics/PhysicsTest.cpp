#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Layer Snake{1};
constexpr Layer Food{2};
constexpr Layer Ground{3};
constexpr Layer Wall{4};
constexpr Layer Loner{5}; // meets nothing
constexpr Layer Mouth{6}; // meets fruit alone

constexpr auto Solid = ColliderKind::Solid;
constexpr auto Trigger = ColliderKind::Trigger;

// Writes every contact it hears as "object event other", and may act on a begin.
class Listener : public Behaviour {
public:
    Listener(std::vector<std::string>& heard, std::function<void(Collider&)> onBegin = {})
        : heard(heard), onBegin(std::move(onBegin)) {}

    void OnContactBegin(Collider& other) override {
        Note("begins", other);
        if (onBegin)
            onBegin(other);
    }
    void OnContactStay(Collider& other) override { Note("stays", other); }
    void OnContactEnd(Collider& other) override { Note("ends", other); }
    void OnCollisionBegin(Collider& other) override { Note("hits", other); }
    void OnCollisionEnd(Collider& other) override { Note("parts", other); }

private:
    void Note(const char* what, Collider& other) {
        heard.push_back(Object().Name() + " " + what + " " + other.Object().Name());
    }

    std::vector<std::string>& heard;
    std::function<void(Collider&)> onBegin;
};

// Two triangles a side, in the y = 0 plane, `half` units out from the origin each way.
MeshPtr Square(float half, int cells) {
    auto mesh = std::make_shared<Mesh>();
    const float step = 2 * half / cells;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column)
            mesh->vertices.push_back({.position = {-half + column * step, 0, -half + row * step}});
    }
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const auto corner = static_cast<std::uint32_t>(row * (cells + 1) + column);
            const auto above = corner + static_cast<std::uint32_t>(cells + 1);
            mesh->indices.insert(mesh->indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }
    return mesh;
}

class PhysicsTest : public Testing::CoreTest {
protected:
    PhysicsTest() {
        Physics::LetLayersMeet(Snake, {Food, Ground, Wall, Snake});
        Physics::LetLayersMeet(Mouth, {Food});
        Time::SetScale(1);
    }

    SceneObject& Add(const std::string& name, Vector3 position, Layer layer) {
        SceneObject& object = root.AddChild(name, position);
        object.SetLayer(layer);
        return object;
    }

    // A snake: a rigid body at the root, and a bone below it with a sphere of radius 0.5.
    SceneObject& AddSnake(const std::string& name, Vector3 position, ColliderKind boneKind = Solid) {
        SceneObject& snake = Add(name, position, Snake);
        snake.Add<RigidBody>();
        snake.Add<Listener>(heard);
        SceneObject& bone = snake.AddChild(name + "Bone");
        bone.Add<SphereCollider>(boneKind, 0.5f);
        bone.Add<Listener>(heard);
        return snake;
    }

    SceneObject& AddFruit(const std::string& name, Vector3 position) {
        SceneObject& fruit = Add(name, position, Food);
        fruit.Add<SphereCollider>(Trigger, 0.5f);
        fruit.Add<Listener>(heard);
        return fruit;
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    SceneObject root{"Root"};
    std::vector<std::string> heard;
};

// Casts.

TEST_F(PhysicsTest, RaysReportPointNormalDistanceAndCollider) {
    auto& box = Add("Box", {0, 0, 10}, Wall).Add<BoxCollider>(Solid, Vector3{2, 2, 2});
    Add("Ball", {0, 5, 0}, Food).Add<SphereCollider>(Trigger, 1.0f);
    auto& capsule = Add("Post", {5, 0, 0}, Wall).Add<CapsuleCollider>(Solid, 0.5f, 3.0f);

    const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2}, 20, LayerMask{Wall});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &box);
    EXPECT_NEAR(hit->distance, 9, 1e-3);
    EXPECT_NEAR(glm::length(hit->point - Vector3{0, 0, 9}), 0, 1e-3);
    EXPECT_NEAR(glm::length(hit->normal - Vector3{0, 0, -1}), 0, 1e-3);

    // Triggers are seen; a ray from above a capsule meets its tip, one from the side its radius.
    const auto up = Physics::Raycast({0, 0, 0}, World::Up, 20, LayerMask{Food});
    ASSERT_TRUE(up);
    EXPECT_NEAR(up->distance, 4, 1e-3);
    const auto down = Physics::Raycast({5, 10, 0}, World::Down, 20, LayerMask{Wall});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider.Get(), &capsule);
    EXPECT_NEAR(down->distance, 8.5, 1e-3);
    const auto side = Physics::Raycast({0, 1, 0}, World::Right, 20, LayerMask{Wall});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 4.5, 1e-3);

    // What the mask leaves out, a zero direction and a zero length all hit nothing; so does a ray that falls short.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, World::Up, 20, LayerMask{Wall}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3{}, 20, LayerMask::All()));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, World::Forward, 0, LayerMask::All()));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, World::Forward, 8.9f, LayerMask{Wall}));

    // A mask of several layers sees each of them, a collider that a rigid body carries too, nearest first.
    AddSnake("Snake", {0, 0, 6});
    std::vector<RayHit> hits;
    Physics::RaycastAll({0, 0, 0}, World::Forward, 20, LayerMask{Wall, Snake}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->Object().Name(), "SnakeBone");
    EXPECT_NEAR(hits[0].distance, 5.5, 1e-3);
    EXPECT_EQ(hits[1].collider.Get(), &box);
    std::array<std::optional<RayHit>, 2> fan;
    const std::array<Vector3, 2> directions{World::Forward, World::Up};
    Physics::RaycastFan({0, 0, 0}, directions, 20, LayerMask{Food, Snake}, fan);
    ASSERT_TRUE(fan[0] && fan[1]);
    EXPECT_EQ(fan[0]->collider->Object().Name(), "SnakeBone");
    EXPECT_EQ(fan[1]->collider->Object().Name(), "Ball");
}

TEST_F(PhysicsTest, CastsSeeCollidersWhereTheyAreNowAndOnlyWhileLive) {
    SceneObject& holder = Add("Holder", {0, 0, 10}, Wall);
    SceneObject& box = holder.AddChild("Box");
    box.Add<BoxCollider>(Solid, Vector3{2, 2, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, World::Forward, 20, LayerMask{Wall}));

    // Moved by its parent this very frame, with no step in between.
    holder.SetPosition({0, 0, 5});
    auto hit = Physics::Raycast({0, 0, 0}, World::Forward, 20, LayerMask{Wall});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-3);
    // Turned and grown: a box twice as deep, turned a quarter about up, is 4 deep along z.
    box.SetLocalScale({1, 1, 3});
    box.SetLocalRotation(AngleAxis(90, World::Up));
    hit = Physics::Raycast({0, 0, 0}, World::Forward, 20, LayerMask{Wall});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-3);
    hit = Physics::Raycast({2.5f, 0, 0}, World::Forward, 20, LayerMask{Wall});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-3);

    // Resized and moved off its object's centre: the mouth of a snake with the magnet grows a box ahead of itself.
    auto& shape = box.Require<BoxCollider>();
    box.SetLocalRotation(NoRotation);
    box.SetLocalScale(1);
    shape.SetSize({5, 1, 3.5f});
    shape.SetCenter({0, 0, 2.25f});
    hit = Physics::Raycast({2, 0, 0}, World::Forward, 20, LayerMask{Wall});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5 + 2.25f - 1.75f, 1e-3);

    holder.Hide();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, World::Forward, 20, LayerMask{Wall}));
    holder.Show();
    box.Require<BoxCollider>().SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, World::Forward, 20, LayerMask{Wall}));
    box.Require<BoxCollider>().SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, World::Forward, 20, LayerMask{Wall}));
}

TEST_F(PhysicsTest, ARayIgnoresWhatItStartsInside) {
    // A rival casts from within its own first bone and sees the wall beyond it.
    Add("Bone", {0, 0, 0}, Snake).Add<SphereCollider>(Solid, 0.5f);
    Add("Crate", {0, 0, 0.2f}, Snake).Add<BoxCollider>(Solid, Vector3{1, 1, 1});
    auto& wall = Add("Wall", {0, 0, 3}, Snake).Add<BoxCollider>(Solid, Vector3{4, 4, 1});
    const auto hit = Physics::Raycast({0, 0, 0}, World::Forward, 4, LayerMask{Snake});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &wall);
    EXPECT_NEAR(hit->distance, 2.5, 1e-3);

    std::vector<RayHit> hits;
    Physics::RaycastAll({0, 0, 0}, World::Forward, 4, LayerMask{Snake}, hits);
    ASSERT_EQ(hits.size(), 1u);
    // From outside, the same colliders are all there, nearest first.
    Physics::RaycastAll({0, 0, -2}, World::Forward, 6, LayerMask{Snake}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Object().Name(), "Bone");
    EXPECT_EQ(hits[1].collider->Object().Name(), "Crate");
    EXPECT_EQ(hits[2].collider->Object().Name(), "Wall");
    EXPECT_NEAR(hits[0].distance, 1.5, 1e-3);
    EXPECT_NEAR(hits[1].distance, 1.7, 1e-3);
}

TEST_F(PhysicsTest, AFanOfRaysHitsWhatEachRayCastAloneHits) {
    // A crowd of every shape, turned every way, round the origins of the fans; a tilted ground mesh under them; a
    // crate that one origin lies inside, and fruit of a layer the fans do not see.
    std::mt19937 random(7);
    const auto within = [&random](float least, float most) {
        return std::uniform_real_distribution<float>(least, most)(random);
    };
    for (int index = 0; index < 60; ++index) {
        SceneObject& object = Add("Thing " + std::to_string(index), {within(-6, 6), within(-1, 1), within(-6, 6)},
                                  index % 5 == 4 ? Food : Wall);
        object.SetLocalRotation(AngleAxis(within(0, 360), Normalized(Vector3{within(-1, 1), 1, within(-1, 1)})));
        switch (index % 3) {
        case 0:
            object.Add<BoxCollider>(Solid, Vector3{within(0.2f, 1.5f), within(0.2f, 1.5f), within(0.2f, 1.5f)});
            break;
        case 1:
            object.Add<SphereCollider>(Trigger, within(0.1f, 0.7f), Vector3{0, within(-0.3f, 0.3f), 0});
            break;
        default:
            object.Add<CapsuleCollider>(Solid, within(0.1f, 0.5f), within(0.5f, 2), Vector3{0, 0.2f, 0});
            break;
        }
    }
    SceneObject& ground = Add("Ground", {0, -0.8f, 0}, Wall);
    ground.SetLocalRotation(AngleAxis(8, World::Right));
    ground.Add<MeshCollider>(Square(8, 6));
    Add("Crate", {3, 0, 3}, Wall).Add<BoxCollider>(Solid, Vector3{1, 1, 1});

    constexpr int RayCount = 24;
    std::array<Vector3, RayCount> directions{};
    for (int index = 0; index < RayCount; ++index) {
        const float tilt = index % 4 == 3 ? -0.3f : 0.05f * static_cast<float>(index % 3);
        directions[index] = AngleAxis(15.0f * static_cast<float>(index), World::Up) * Vector3{0, tilt, 1};
    }
    directions[5] = {}; // a zero direction hits nothing
    std::array<std::optional<RayHit>, RayCount> fan;
    const LayerMask seen{Wall};
    int hitCount = 0;
    int groundHits = 0;
    for (const Vector3 origin : {Vector3{0, 0, 0}, Vector3{3, 0, 3}, Vector3{-2.5f, 0.4f, 1}, Vector3{5, 0, -4}}) {
        for (const float length : {1.5f, 4.0f, 9.0f}) {
            Physics::RaycastFan(origin, directions, length, seen, fan);
            for (int index = 0; index < RayCount; ++index) {
                SCOPED_TRACE(testing::Message() << "ray " << index << " of length " << length);
                const auto alone = Physics::Raycast(origin, directions[index], length, seen);
                ASSERT_EQ(fan[index].has_value(), alone.has_value());
                if (!alone)
                    continue;
                ++hitCount;
                groundHits += &alone->collider->Object() == &ground ? 1 : 0;
                EXPECT_EQ(fan[index]->collider.Get(), alone->collider.Get());
                EXPECT_EQ(fan[index]->distance, alone->distance);
                EXPECT_EQ(fan[index]->point, alone->point);
                EXPECT_EQ(fan[index]->normal, alone->normal);
            }
        }
    }
    // Many rays meet something, some of them the ground, and many are left free.
    EXPECT_GT(hitCount, 100);
    EXPECT_GT(groundHits, 5);
    EXPECT_LT(hitCount, 4 * 3 * (RayCount - 1) - 100);
    EXPECT_FALSE(fan[5]);
}

TEST_F(PhysicsTest, TheGroundMeshStopsRaysFromBothSidesOncePerCast) {
    SceneObject& island = Add("Island", {0, 1, 0}, Ground);
    island.Add<MeshCollider>(Square(10, 8));
    // The ground probe of a snake: from high above, straight down.
    auto hit = Physics::Raycast({1.3f, 20, -2.2f}, World::Down, 50, LayerMask{Ground});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1, 1e-4);
    EXPECT_NEAR(glm::length(hit->normal - World::Up), 0, 1e-4);
    hit = Physics::Raycast({1.3f, -5, -2.2f}, World::Up, 50, LayerMask{Ground});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 6, 1e-4);
    EXPECT_NEAR(glm::length(hit->normal - World::Down), 0, 1e-4);
    // Off the edge of the island.
    EXPECT_FALSE(Physics::Raycast({10.5f, 20, 0}, World::Down, 50, LayerMask{Ground}));

    // Every triangle under a cast along an edge belongs to one collider, which is reported once.
    std::vector<RayHit> hits;
    Physics::RaycastAll({0, 20, 0}, World::Down, 50, LayerMask{Ground}, hits);
    EXPECT_EQ(hits.size(), 1u);

    // Scaled with its object.
    island.SetLocalScale(2);
    EXPECT_TRUE(Physics::Raycast({15, 20, 0}, World::Down, 50, LayerMask{Ground}));
}

TEST_F(PhysicsTest, AMeshWithNothingToHitIsLeftOut) {
    auto broken = std::make_shared<Mesh>();
    broken->vertices.push_back({.position = {0, 0, 0}});
    broken->indices = {0, 7, 9, 0, 0};
    Add("Broken", {}, Ground).Add<MeshCollider>(broken);
    Add("Empty", {}, Ground).Add<MeshCollider>(nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, World::Down, 50, LayerMask{Ground}));
}

TEST_F(PhysicsTest, SphereCastsStopAtTheSurfaceAndIgnoreWhatTheyStartTouching) {
    Add("Floor", {0, 0, 0}, Ground).Add<MeshCollider>(Square(30, 4));
    Add("Fruit", {3, 0.25f, 0}, Food).Add<SphereCollider>(Trigger, 0.5f);
    auto& rock = Add("Rock", {0, 0, 0}, Wall).Add<BoxCollider>(Solid, Vector3{2, 2, 2});

    // The spawn probe: a sphere of radius 0.5 dropped from 20.
    auto hit = Physics::SphereCast({3, 20, 0}, 0.5f, World::Down, 50, LayerMask{Food});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 20 - 0.25f - 1.0f, 1e-2);
    hit = Physics::SphereCast({0, 20, 0}, 0.5f, World::Down, 50, LayerMask{Wall, Ground});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &rock);
    EXPECT_NEAR(hit->distance, 18.5f, 1e-2);
    EXPECT_NEAR(hit->point.y, 1, 1e-2);
    EXPECT_NEAR(glm::length(hit->normal - World::Up), 0, 1e-2);
    // A free spot: nothing but the ground below.
    EXPECT_FALSE(Physics::SphereCast({-10, 20, -10}, 0.5f, World::Down, 50, LayerMask{Wall, Food}));
    EXPECT_TRUE(Physics::SphereCast({-10, 20, -10}, 0.5f, World::Down, 50, LayerMask{Ground}));

    // Starting in the rock, or just touching it, the sphere sees only what lies beyond.
    Add("Far", {0, 0, 8}, Wall).Add<BoxCollider>(Solid, Vector3{2, 2, 2});
    hit = Physics::SphereCast({0, 0, 1.4f}, 0.5f, World::Forward, 20, LayerMask{Wall});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "Far");
    EXPECT_NEAR(hit->distance, 8 - 1 - 0.5f - 1.4f, 1e-2);

    std::vector<RayHit> hits;
    Physics::SphereCastAll({0, 0, -5}, 0.5f, World::Forward, 20, LayerMask{Wall}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.Get(), &rock);
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-2);
}

// Contacts.

TEST_F(PhysicsTest, AContactReachesBothObjectsAndTheRigidBodyOnceEachInBuildOrder) {
    AddFruit("Apple", {0, 0, 3});
    SceneObject& snake = AddSnake("Snake", {0, 0, 0});
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    snake.Require<RigidBody>().MovePosition({0, 0, 2.5f});
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), ElementsAre("Apple begins SnakeBone", "SnakeBone begins Apple", "Snake begins Apple"));
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), ElementsAre("Apple stays SnakeBone", "SnakeBone stays Apple", "Snake stays Apple"));

    snake.SetPosition({0, 0, -5});
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), ElementsAre("Apple ends SnakeBone", "SnakeBone ends Apple", "Snake ends Apple"));
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(PhysicsTest, AContactNeedsATriggerOrTwoSolidsARigidBodyAndLayersThatMeet) {
    struct Case {
        const char* name;
        Layer otherLayer;
        ColliderKind otherKind;
        bool otherHasBody;
        bool sameBody;
        std::vector<std::string> heard;
    };
    // The bone is built first, so it and its rigid body hear first.
    const std::vector<Case> cases = {
        {"trigger", Food, Trigger, false, false, {"Bone begins Other", "Body begins Other", "Other begins Bone"}},
        {"two solids", Wall, Solid, false, false, {"Bone hits Other", "Body hits Other", "Other hits Bone"}},
        {"two rigid bodies",
         Snake,
         Trigger,
         true,
         false,
         {"Bone begins Other", "Body begins Other", "Other begins Bone", "Body2 begins Bone"}},
        {"layers apart", Loner, Trigger, false, false, {}},
        {"one rigid body", Food, Trigger, false, true, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SceneObject& scene = root.AddChild(each.name);
        SceneObject& body = scene.AddChild("Body");
        body.SetLayer(Snake).Add<RigidBody>();
        body.Add<Listener>(heard);
        SceneObject& bone = body.AddChild("Bone");
        bone.Add<SphereCollider>(Solid, 0.5f);
        bone.Add<Listener>(heard);
        SceneObject& holder = each.sameBody ? body : scene.AddChild("Body2");
        if (each.otherHasBody)
            holder.Add<RigidBody>();
        else if (!each.sameBody)
            holder.Add<Listener>(heard);
        SceneObject& other = holder.AddChild("Other", {0.5f, 0, 0});
        other.SetLayer(each.otherLayer).Add<SphereCollider>(each.otherKind, 0.5f);
        other.Add<Listener>(heard);
        if (each.otherHasBody)
            holder.Add<Listener>(heard);
        Testing::RunFrame();
        EXPECT_EQ(TakeHeard(), each.heard);
        scene.Hide();
        Testing::RunFrame();
        EXPECT_THAT(TakeHeard(), IsEmpty());
    }
}

TEST_F(PhysicsTest, LayersLetMeetWhileTheirCollidersOverlapTouchFromTheNextStep) {
    // Layers of their own, which meet nothing until the test lets them: the carried side finds the tree of the other
    // layer from then on, whether it was let meet before the colliders came or after.
    constexpr Layer Late{7};
    constexpr Layer Seed{8};
    SceneObject& snake = Add("Snake", {}, Late);
    snake.Add<RigidBody>();
    snake.Add<SphereCollider>(Trigger, 0.5f);
    snake.Add<Listener>(heard);
    SceneObject& seed = Add("Seed", {0.5f, 0, 0}, Seed);
    seed.Add<SphereCollider>(Trigger, 0.5f);
    seed.Add<Listener>(heard);
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Physics::LetLayersMeet(Late, {Seed});
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), ElementsAre("Snake begins Seed", "Seed begins Snake"));
    SceneObject& far = Add("Far Seed", {3, 0, 0}, Seed);
    far.Add<SphereCollider>(Trigger, 0.5f);
    far.Add<Listener>(heard);
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), ElementsAre("Snake stays Seed", "Seed stays Snake"));
    snake.SetPosition({3, 0, 0.5f});
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(),
                ElementsAre("Snake ends Seed", "Seed ends Snake", "Snake begins Far Seed", "Far Seed begins Snake"));
}

TEST_F(PhysicsTest, EveryPairOfShapesTouchesExactlyWhenItShould) {
    // A trigger of each shape, offset along x from a rigid body's collider by a gap either side of touching.
    using Make = std::function<Collider&(SceneObject&, ColliderKind)>;
    const Make sphere = [](SceneObject& object, ColliderKind kind) -> Collider& {
        return object.Add<SphereCollider>(kind, 0.5f);
    };
    // Lying along x once turned: its reach along x is 1.
    const Make capsule = [](SceneObject& object, ColliderKind kind) -> Collider& {
        object.SetLocalRotation(AngleAxis(90, World::Forward));
        return object.Add<CapsuleCollider>(kind, 0.25f, 2.0f);
    };
    // Turned a quarter about up, a box 1 wide and 3 deep reaches 1.5 along x.
    const Make box = [](SceneObject& object, ColliderKind kind) -> Collider& {
        object.SetLocalRotation(AngleAxis(90, World::Up));
        return object.Add<BoxCollider>(kind, Vector3{1, 1, 3});
    };
    struct Case {
        const char* name;
        Make moving;
        float movingReach;
        Make still;
        float stillReach;
    };
    const std::vector<Case> cases = {
        {"sphere and sphere", sphere, 0.5f, sphere, 0.5f},
        {"sphere and capsule", sphere, 0.5f, capsule, 1},
        {"capsule and capsule", capsule, 1, capsule, 1},
        {"sphere and box", sphere, 0.5f, box, 1.5f},
        {"box and sphere", box, 1.5f, sphere, 0.5f},
        {"capsule and box", capsule, 1, box, 1.5f},
        {"box and box", box, 1.5f, box, 1.5f},
    };
    for (const Case& each : cases) {
        for (const auto& [gap, touches] : {std::pair{0.02f, false}, std::pair{-0.02f, true}, std::pair{-0.6f, true}}) {
            SCOPED_TRACE(std::string(each.name) + ", gap " + std::to_string(gap));
            SceneObject& scene = root.AddChild(each.name);
            SceneObject& body = scene.AddChild("Body");
            body.SetLayer(Snake).Add<RigidBody>();
            body.Add<Listener>(heard);
            each.moving(body.AddChild("Part"), Solid);
            SceneObject& other = scene.AddChild("Other", {each.movingReach + each.stillReach + gap, 0, 0});
            other.SetLayer(Food);
            each.still(other, Trigger);
            Testing::RunFrame();
            EXPECT_EQ(TakeHeard(),
                      touches ? std::vector<std::string>{"Body begins Other"} : std::vector<std::string>{});
            scene.Destroy();
            Testing::RunFrame();
        }
    }
}

TEST_F(PhysicsTest, ARigidBodyTakesInTheCollidersBelowItWhileItIsLive) {
    AddFruit("Apple", {0, 0, 0});
    SceneObject& snake = Add("Snake", {0, 0, 0.5f}, Snake);
    snake.Add<Listener>(heard);
    auto& mouth = snake.AddChild("Mouth").Add<SphereCollider>(Trigger, 0.5f);
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    // Added after the collider, the rigid body still makes it one that meets.
    auto& body = snake.Add<RigidBody>();
    EXPECT_EQ(mouth.AttachedRigidBody(), &body);
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), ElementsAre("Apple begins Mouth", "Snake begins Apple"));
    body.SetEnabled(false);
    EXPECT_EQ(mouth.AttachedRigidBody(), nullptr);
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(PhysicsTest, NoFruitIsEatenByTwoMouths) {
    // Each mouth eats what it touches by hiding it; the fruit lies between two mouths that reach it in one step.
    int eaten = 0;
    const auto eat = [&eaten](Collider& other) {
        if (other.HasTag("Fruit")) {
            ++eaten;
            other.Object().Hide();
        }
    };
    for (const float x : {-0.6f, 0.6f}) {
        SceneObject& snake = Add(x < 0 ? "Left" : "Right", {x * 4, 0, 0}, Snake);
        snake.Add<RigidBody>();
        snake.Add<Listener>(heard, eat);
        snake.AddChild("Mouth").Add<SphereCollider>(Trigger, 0.5f);
    }
    SceneObject& fruit = AddFruit("Apple", {0, 0, 0});
    fruit.SetTag("Fruit");
    Testing::RunFrame();
    for (const auto& snake : root.Children()) {
        if (snake->Get<RigidBody>())
            snake->Require<RigidBody>().MovePosition({snake->Position().x / 4, 0, 0});
    }
    Testing::RunFrame();
    EXPECT_EQ(eaten, 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("Left begins Apple"));
    // Hidden, it sends no end; shown again where it is still touched, it is a new contact.
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    fruit.Show();
    Testing::RunFrame();
    EXPECT_EQ(eaten, 2);
    EXPECT_THAT(TakeHeard(), ElementsAre("Left begins Apple"));
}

TEST_F(PhysicsTest, AContactIsDroppedWhenEitherSideGoesAwayAfterItWasFound) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& fruit)> leave;
    };
    const std::vector<Case> cases = {
        {"hidden", [](SceneObject& fruit) { fruit.Hide(); }},
        {"disabled", [](SceneObject& fruit) { fruit.Require<SphereCollider>().SetEnabled(false); }},
        {"destroyed", [](SceneObject& fruit) { fruit.Destroy(); }},
        // Gone and back within the step: what was found before it left is not delivered.
        {"hidden and shown",
         [](SceneObject& fruit) {
             fruit.Hide();
             fruit.Show();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SceneObject& scene = root.AddChild(each.name);
        // The first snake's begin makes the fruit leave before the second snake's begin is delivered.
        SceneObject* fruit = nullptr;
        SceneObject& first = scene.AddChild("First");
        first.SetLayer(Mouth).Add<RigidBody>();
        first.Add<Listener>(heard, [&](Collider&) { each.leave(*fruit); });
        first.AddChild("Mouth").Add<SphereCollider>(Trigger, 0.5f);
        SceneObject& second = scene.AddChild("Second", {0.4f, 0, 0});
        second.SetLayer(Mouth).Add<RigidBody>();
        second.Add<Listener>(heard);
        second.AddChild("Mouth").Add<SphereCollider>(Trigger, 0.5f);
        fruit = &scene.AddChild("Fruit", {0.2f, 0, 0});
        fruit->SetLayer(Food).Add<SphereCollider>(Trigger, 0.5f);
        fruit->Add<Listener>(heard);
        Testing::RunFrame();
        EXPECT_THAT(TakeHeard(), ElementsAre("First begins Fruit"));
        // No end follows, whether or not the fruit is back.
        Testing::RunFrame();
        const std::vector<std::string> later = TakeHeard();
        for (const std::string& line : later)
            EXPECT_EQ(line.find("ends"), std::string::npos) << line;
        scene.Destroy();
        Testing::RunFrame();
        TakeHeard();
    }
}

TEST_F(PhysicsTest, ARoutineThatWaitsForAStepFindsItsContactsDelivered) {
    class Waiter : public Behaviour {
    public:
        explicit Waiter(std::vector<std::string>& heard) : heard(heard) {}
        void OnStart() override { StartRoutine(Wait(heard)); }
        static Routine Wait(std::vector<std::string>& heard) {
            co_await PhysicsStep();
            heard.push_back("step over");
        }

    private:
        std::vector<std::string>& heard;
    };
    AddFruit("Apple", {0, 0, 0});
    AddSnake("Snake", {0, 0, 0.5f}).Add<Waiter>(heard);
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(),
                ElementsAre("Apple begins SnakeBone", "SnakeBone begins Apple", "Snake begins Apple", "step over"));
}

// Rigid bodies.

TEST_F(PhysicsTest, ARigidBodyGoesWhereItIsToldAfterTheStepUnlessPlacedMeanwhile) {
    class Mover : public Behaviour {
    public:
        std::function<void(SceneObject&)> move;
        void OnPhysicsStep() override {
            if (move)
                move(Object());
        }
    };
    SceneObject& snake = AddSnake("Snake", {0, 0, 0});
    auto& mover = snake.Add<Mover>();
    Testing::RunFrame();

    std::optional<float> seenDuringStep;
    mover.move = [&](SceneObject& object) {
        object.Require<RigidBody>().MovePosition({0, 0, 1});
        object.Require<RigidBody>().MoveRotation(AngleAxis(90, World::Up));
        // Nothing moves before every behaviour has had its step.
        seenDuringStep = object.Position().z;
    };
    Testing::RunFrame();
    EXPECT_EQ(seenDuringStep, 0.0f);
    EXPECT_NEAR(snake.Position().z, 1, 1e-6);
    EXPECT_NEAR(glm::length(snake.Forward() - World::Right), 0, 1e-5);
    // A cast after the step sees the bone where the body took it.
    const auto hit = Physics::Raycast({0, 0, -5}, World::Forward, 10, LayerMask{Snake});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.5, 1e-3);

    // Placing the object directly after the order calls the order off.
    mover.move = [](SceneObject& object) {
        object.Require<RigidBody>().MovePosition({0, 0, 9});
        object.SetPosition({3, 0, 0});
    };
    Testing::RunFrame();
    EXPECT_NEAR(glm::length(snake.Position() - Vector3{3, 0, 0}), 0, 1e-6);
}

TEST_F(PhysicsTest, ARigidBodyIsPushedOutOfTheSolidsItsLayerMeets) {
    Add("Floor", {0, 0, 0}, Ground).Add<MeshCollider>(Square(10, 6));
    Add("Wall", {3, 0.5f, 0}, Wall).Add<BoxCollider>(Solid, Vector3{2, 4, 4});
    Add("Mist", {-3, 0.5f, 0}, Wall).Add<BoxCollider>(Trigger, Vector3{2, 4, 4});
    Add("Ghost", {0, 0.5f, 3}, Loner).Add<BoxCollider>(Solid, Vector3{2, 4, 2});
    SceneObject& snake = AddSnake("Snake", {0, 0.5f, 0});
    auto& body = snake.Require<RigidBody>();
    Testing::RunFrame();
    EXPECT_NEAR(glm::length(snake.Position() - Vector3{0, 0.5f, 0}), 0, 1e-3);

    // Sunk into the ground, across several triangles: it rises by the depth, once.
    body.MovePosition({0.01f, 0.2f, 0.01f});
    Testing::RunFrame();
    EXPECT_NEAR(snake.Position().y, 0.5f, 1e-2);
    // Across the seam of two slabs laid on the ground: three solids below it, and still it rises once.
    for (const float x : {5.5f, 7.5f})
        Add("Slab", {x, -0.5f, 5}, Ground).Add<BoxCollider>(Solid, Vector3{2, 1, 2});
    body.MovePosition({6.5f, 0.2f, 5});
    Testing::RunFrame();
    EXPECT_NEAR(snake.Position().y, 0.5f, 1e-2);
    // Into the wall from the side: out again to touch it.
    body.MovePosition({1.7f, 0.5f, 0});
    Testing::RunFrame();
    EXPECT_NEAR(snake.Position().x, 1.5f, 1e-2);
    EXPECT_NEAR(snake.Position().y, 0.5f, 1e-2);
    // A trigger blocks nothing, and neither does a solid on a layer that the snake does not meet.
    body.MovePosition({-2.5f, 0.5f, 0});
    Testing::RunFrame();
    EXPECT_NEAR(snake.Position().x, -2.5f, 1e-3);
    body.MovePosition({0, 0.5f, 2.5f});
    Testing::RunFrame();
    EXPECT_NEAR(snake.Position().z, 2.5f, 1e-3);
    EXPECT_THAT(TakeHeard(), ::testing::Contains("Snake hits Wall"));
}

TEST_F(PhysicsTest, ContactsFollowWhatMovesAndStayWithWhatDoesNot) {
    // Many fruits, of which only those the snake passes begin and end; a still pair goes on being reported.
    for (int index = 0; index < 20; ++index)
        AddFruit("Fruit" + std::to_string(index), {static_cast<float>(index) * 3, 0, 0});
    SceneObject& snake = AddSnake("Snake", {-10, 0, 0});
    AddSnake("Resting", {30, 0, 0.5f});
    Testing::RunFrame();
    EXPECT_THAT(TakeHeard(), ::testing::Contains("Resting begins Fruit10"));
    std::vector<std::string> begun;
    for (int step = 0; step < 40; ++step) {
        snake.Require<RigidBody>().MovePosition(snake.Position() + Vector3{0.5f, 0, 0});
        Testing::RunFrame();
        for (const std::string& line : TakeHeard()) {
            if (line.starts_with("Snake begins"))
                begun.push_back(line);
            if (line.starts_with("Resting ")) {
                EXPECT_EQ(line, "Resting stays Fruit10");
            }
        }
    }
    // From x = -10 to x = 10 the snake's reach of 1 touches the fruits at 0, 3, 6 and 9.
    EXPECT_THAT(
        begun, ElementsAre("Snake begins Fruit0", "Snake begins Fruit1", "Snake begins Fruit2", "Snake begins Fruit3"));
}

} // namespace
} // namespace Engine
