// The islands and pickups that the tuning names, built as a level builds them, against what play needs of them.
#include "content/Locations/Islands.h"
#include "content/Layers.h"
#include "content/Locations/IslandLayout.h"
#include "content/Locations/IslandRecipe.h"
#include "content/Pickups/Pickups.h"
#include "engine/models/Models.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/Scripts/Game/Location.h"
#include "game/Scripts/Game/Props/FloatingIceFloe.h"
#include "game/Scripts/Game/Props/LightController.h"
#include "game/Scripts/Game/Props/Obstacle.h"
#include "game/Scripts/Game/Props/Snow.h"
#include "tests/engine/FrameLoop.h"
#include "tests/support/TestDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Zorvek::Tests {
namespace {

using namespace Scripts::Game;
namespace Layers = Content::Layers;
using Content::Islands::HalfSide;

// A snake's head is about 1.1 units wide; a gap narrower than this would trap it.
constexpr float NarrowestGap = 1.5f;
// A snake turns round in a circle about this wide; land narrower than this between two stretches of wall is a neck
// that it may run into and not out of.
constexpr float NarrowestLand = 6;

// One location of the tuning: a name to show in failures, and the template paths of its island and
// of its preview.
struct IslandPaths {
    std::string name;
    std::string island;
    std::string preview;
};

// Registers the island and pickup templates against a test device, then lets each test build them
// by path and look at the result. Some tests build whole islands and cast rays at them; others
// read only the recipe and build nothing.
class IslandsTest : public Testing::CoreTest {
protected:
    IslandsTest() {
        Device::SetCurrent(&device);
        Content::Islands::Register();
        Content::Pickups::Register();
    }
    // The members are destroyed after this body, so the built levels go when no device is current
    // any more, and before the device itself, which is declared ahead of them.
    ~IslandsTest() override { Device::SetCurrent(nullptr); }

    // Keeps the order of the tuning, on which the test of the props relies to tell cold islands
    // from warm ones.
    static std::vector<IslandPaths> Islands() {
        std::vector<IslandPaths> islands;
        for (const Data& location : Resources::Load("Locations Settings")["locations"].Items())
            islands.push_back({location.Get<std::string>("locationName"),
                               location.Get<std::string>("locationGameObject"),
                               location.Get<std::string>("locationPreviewGameObject")});
        return islands;
    }

    // Gives each template a fresh root of its own, which the fixture owns. The reference returned
    // is good only until Clear().
    SceneObject& Build(const std::string& path) {
        roots.push_back(std::make_unique<SceneObject>("Level"));
        return roots.back()->BuildChild(Template(path).Name(),
                                        [&path](SceneObject& copy) { Template(path).Build(copy); });
    }

    // Islands are built one at a time, so that casts see only the one under test.
    void Clear() { roots.clear(); }

    TestDevice device;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

TEST_F(IslandsTest, EveryTemplateTheTuningNamesBuilds) {
    // A failed ASSERT leaves this lambda alone, not the test, so one bad path does not keep the
    // others from being tried.
    const auto builds = [this](const std::string& path) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(Template(path).Exists());
        SceneObject* built = nullptr;
        ASSERT_NO_THROW(built = &Build(path));
        EXPECT_FALSE(built->GetAllInChildren<MeshRenderer>().empty()) << "nothing to see";
        Clear();
    };
    const auto islands = Islands();
    // The exact count keeps an empty or shortened list from passing with nothing checked; it has
    // to change along with the tuning.
    ASSERT_EQ(islands.size(), 15u);
    for (const IslandPaths& island : islands) {
        builds(island.island);
        builds(island.preview);
    }

    const auto foods = Resources::Load("Foods Settings")["foods"].Items();
    ASSERT_EQ(foods.size(), 19u);
    for (const Data& food : foods) {
        const std::string pickup = food.Get<std::string>("foodGameObject");
        builds(pickup);
        builds(food.Get<std::string>("foodForMenuGameObject"));
        // A food's "sprite" is the path of a mesh, and that mesh must have triangles.
        EXPECT_FALSE(Models::LoadMesh(food.Get<std::string>("sprite"))->indices.empty());

        // Built a second time, since the check above has already cleared its own copy.
        SceneObject& fruit = Build(pickup);
        EXPECT_EQ(fruit.Layer(), Layers::Pickup) << pickup;
        ASSERT_NE(fruit.Get<SphereCollider>(), nullptr) << pickup;
        EXPECT_TRUE(fruit.Get<SphereCollider>()->IsTrigger()) << pickup;
        Clear();
    }
    builds(Resources::Load("Bonus Level Settings").Get<std::string>("coinGameObject"));
}

TEST_F(IslandsTest, IslandsLieInTheSquareCoverTheOriginAndAreClosed) {
    // 180 rays stand 2 degrees apart, and the failure messages print 2 * ray, so a change here
    // must change them too.
    constexpr int Rays = 180;
    for (const IslandPaths& paths : Islands()) {
        SCOPED_TRACE(paths.name);
        SceneObject& island = Build(paths.island);

        const MeshCollider& ground = island.Find("Ground")->Require<MeshCollider>();
        for (const Vertex& vertex : ground.Mesh()->vertices)
            ASSERT_TRUE(std::abs(vertex.position.x) < HalfSide && std::abs(vertex.position.z) < HalfSide);
        // Falls from 20 above the origin to 30 below it and sees nothing but the ground layer. The
        // hit gives the height from which the walls are then looked for.
        const auto below = Physics::Raycast({0, 20, 0}, World::Down, 50, {Layers::Ground});
        ASSERT_TRUE(below) << "no ground at the origin";

        const Vector3 eye = below->point + Vector3(0, 0.5f, 0);
        for (int ray = 0; ray < Rays; ++ray) {
            const Vector3 out = AngleAxis(360.0f * ray / Rays, World::Up) * World::Forward;
            // The corner of the square is about 1.41 * HalfSide from the origin, so this reach
            // passes any wall that stands inside the square.
            const auto wall = Physics::Raycast(eye, out, 2 * HalfSide, {Layers::Wall});
            ASSERT_TRUE(wall) << "open toward " << 2 * ray << " degrees";
            EXPECT_TRUE(std::abs(wall->point.x) < HalfSide && std::abs(wall->point.z) < HalfSide)
                << "wall outside the square toward " << 2 * ray << " degrees";
            // Inside the walls there is ground all the way.
            const Vector3 justInside = wall->point - out * 0.5f + Vector3(0, 20, 0);
            EXPECT_TRUE(Physics::Raycast(justInside, World::Down, 50, {Layers::Ground}))
                << "no ground by the wall toward " << 2 * ray << " degrees";
        }
        Clear();
    }
}

// Two stretches of wall that come close across land while far apart along the shore would make a neck; close
// across water, they are only the mouth of a bay.
TEST_F(IslandsTest, NoPointOfLandIsTooNarrowToTurnIn) {
    // One wall point for each degree. The test works from the recipe's outline alone, so no island
    // is built or cleared.
    constexpr int Points = 360;
    for (const IslandPaths& paths : Islands()) {
        SCOPED_TRACE(paths.name);
        const Content::IslandRecipe recipe = Content::IslandRecipe::Load(paths.island);
        std::vector<Vector2> walls;
        for (int index = 0; index < Points; ++index) {
            const float degrees = 360.0f * static_cast<float>(index) / Points;
            // Degree 0 points along +Z, and the pair stored below holds x and z, so a wall point's
            // y is the world's z.
            const Vector3 at = AngleAxis(degrees, World::Up) * Vector3(0, 0, recipe.WallRadius(degrees));
            walls.emplace_back(at.x, at.z);
        }
        float along = 0;
        // Holds the length of wall from point 0 up to each point. The last step wraps back to
        // point 0, so the final entry, and `along` with it, is the whole way round.
        std::vector<float> travelled{0};
        for (int index = 1; index <= Points; ++index)
            travelled.push_back(along += glm::distance(walls[index - 1], walls[index % Points]));
        for (int from = 0; from < Points; ++from) {
            for (int to = from + 1; to < Points; ++to) {
                const float across = glm::distance(walls[from], walls[to]);
                // The wall is closed, so there are two ways between the points and the shorter
                // counts. With 100 round in all and points at 10 and 90, the ways are 80 and 20,
                // which gives 20.
                const float round = std::min(travelled[to] - travelled[from], along - travelled[to] + travelled[from]);
                const Vector2 middle = (walls[from] + walls[to]) / 2.0f;
                // Undoes the turn that placed the wall points: x goes first, so a middle at (3, 0)
                // lies at 90 degrees. The result runs from -180 to 180, so WallRadius is asked for
                // negative angles as well.
                const float degrees = std::atan2(middle.x, middle.y) * 180 / Pi;
                // The middle of the line between the points lies nearer the origin than the wall
                // does in that direction, so the line crosses land there rather than water.
                const bool isOverLand = glm::length(middle) < recipe.WallRadius(degrees);
                // Neighbouring points are close across and along the wall alike, and must not
                // count as a neck. Even opposite points of a circle are only about 1.57 times as
                // far round as across. Points 5 apart with 20 of wall between them do count, as 20
                // is over 15, and fail for being under 6; with 12 between them they are passed
                // over.
                if (isOverLand && round > 3 * across) {
                    EXPECT_GE(across, NarrowestLand) << "a neck toward " << degrees << " degrees";
                }
            }
        }
    }
}

// Each island is known by its outline: none is another's turned or mirrored, and none repeats another's seed.
TEST_F(IslandsTest, NoTwoIslandsShareAShorelineOrALayout) {
    // The least that two outlines must differ by somewhere, as a share of their mean radius.
    constexpr float LeastDifference = 0.1f;
    // Loaded once and kept, as each recipe is compared with every other.
    std::vector<std::pair<std::string, Content::IslandRecipe>> recipes;
    for (const IslandPaths& paths : Islands())
        recipes.emplace_back(paths.name, Content::IslandRecipe::Load(paths.island));
    // Divides by the recipe's own radius, so that an island that is merely a larger or smaller
    // copy of another still counts as the same outline.
    const auto outline = [](const Content::IslandRecipe& recipe, float degrees) {
        return recipe.Shore(degrees) / recipe.radius;
    };
    for (std::size_t one = 0; one < recipes.size(); ++one) {
        for (std::size_t other = one + 1; other < recipes.size(); ++other) {
            const auto& [name, recipe] = recipes[one];
            const auto& [otherName, otherRecipe] = recipes[other];
            EXPECT_NE(recipe.seed, otherRecipe.seed) << name << " and " << otherName;
            // The difference at the best fit found: each of 72 turns, plain and mirrored, gives
            // its greatest gap over 120 directions, and the least of those 144 is kept. Outlines
            // whose best fit still leaves a gap of 0.08 somewhere are too alike.
            float closest = std::numeric_limits<float>::max();
            for (int turn = 0; turn < 360; turn += 5) {
                for (const float mirror : {1.0f, -1.0f}) {
                    float most = 0;
                    for (int degree = 0; degree < 360; degree += 3) {
                        // Runs well outside one turn, from -712 to 712 degrees, so Shore has to
                        // take any angle. Degree 30 with a turn of 10 is compared with 40, or with
                        // -40 when mirrored.
                        const float there = mirror * static_cast<float>(degree + turn);
                        most = std::max(
                            most, std::abs(outline(recipe, static_cast<float>(degree)) - outline(otherRecipe, there)));
                    }
                    closest = std::min(closest, most);
                }
            }
            EXPECT_GT(closest, LeastDifference) << name << " and " << otherName << " have one outline";
        }
    }
}

TEST_F(IslandsTest, SpawnPointsStandOnOpenGroundAndObstaclesLeaveAPassage) {
    for (const IslandPaths& paths : Islands()) {
        SCOPED_TRACE(paths.name);
        SceneObject& island = Build(paths.island);
        const auto& spawnPoints = island.Require<Location>().SpawnPoints();
        ASSERT_FALSE(spawnPoints.empty());
        for (const Ref<SceneObject>& point : spawnPoints) {
            const Vector3 above = point->Position() + Vector3(0, 20, 0);
            const auto ground = Physics::Raycast(above, World::Down, 50, {Layers::Ground});
            ASSERT_TRUE(ground);
            EXPECT_NEAR(ground->point.y, point->Position().y, 1e-3);
            // Lets a ball 3 units wide fall onto the point. The ground is left out of the layers,
            // so a hit means that an obstacle or a wall stands within 1.5 units of the way down.
            EXPECT_FALSE(Physics::SphereCast(above, 1.5f, World::Down, 50, {Layers::Obstacle, Layers::Wall}))
                << "a spawn point is crowded at " << point->Position().x << ", " << point->Position().z;
        }

        // Gathers the solid capsules only; the fade triggers beneath the same obstacles are boxes
        // and do not count against the gaps.
        const auto solids = island.Find("Obstacles")->GetAllInChildren<CapsuleCollider>();
        EXPECT_GE(solids.size(), 6u);
        for (std::size_t index = 0; index < solids.size(); ++index) {
            const CapsuleCollider& solid = *solids[index];
            const Vector3 at = solid.Object().Position();
            // The collider's radius is in its object's own units, so the scale brings it to world
            // units. Only x is read, which takes an obstacle to be as deep as it is wide.
            const float radius = solid.Radius() * solid.Object().Scale().x;
            for (std::size_t other = index + 1; other < solids.size(); ++other) {
                const Vector3 there = solids[other]->Object().Position();
                // The free space between the two edges, measured flat. Centres 5 apart with radii
                // 1.5 and 1.2 leave 2.3, which is enough; centres 4 apart leave 1.3, which is not.
                const float gap = glm::length(Vector2(there.x - at.x, there.z - at.z)) - radius -
                                  solids[other]->Radius() * solids[other]->Object().Scale().x;
                EXPECT_GE(gap, NarrowestGap) << solid.Object().Name() << " and " << solids[other]->Object().Name();
            }
            for (int ray = 0; ray < 36; ++ray) {
                const Vector3 out = AngleAxis(10.0f * ray, World::Up) * World::Forward;
                // Starts at the obstacle's centre, whose own collider is not on the wall layer and
                // so does not stop the ray. The radius is taken off afterwards to measure from its
                // edge.
                const auto wall = Physics::Raycast(at + Vector3(0, 0.5f, 0), out, 2 * HalfSide, {Layers::Wall});
                ASSERT_TRUE(wall);
                EXPECT_GE(wall->distance - radius, NarrowestGap) << solid.Object().Name() << " by the wall";
            }
        }
        Clear();
    }
}

TEST_F(IslandsTest, EachIslandCarriesItsPropsWired) {
    const auto islands = Islands();
    for (std::size_t index = 0; index < islands.size(); ++index) {
        SCOPED_TRACE(islands[index].name);
        SceneObject& island = Build(islands[index].island);

        SceneObject& sun = *island.Find("Sun");
        // Compares addresses: the controller must point at the light on its own object, not merely
        // at some light.
        EXPECT_EQ(sun.Require<LightController>().lightShadow.Get(), sun.Get<Light>());

        // An obstacle is two objects: the solid one, which also carries the mesh, and a "Fade"
        // child with a trigger on a layer of its own. The child's script has to point back up at
        // its parent's renderer.
        for (const auto& child : island.Find("Obstacles")->Children()) {
            EXPECT_EQ(child->Layer(), Layers::Obstacle);
            EXPECT_FALSE(child->Require<CapsuleCollider>().IsTrigger());
            SceneObject& fade = *child->Find("Fade");
            EXPECT_EQ(fade.Layer(), Layers::ObstacleFade);
            EXPECT_TRUE(fade.Tag().empty());
            EXPECT_TRUE(fade.Require<BoxCollider>().IsTrigger());
            EXPECT_EQ(fade.Require<Obstacle>().meshRenderer.Get(), child->Get<MeshRenderer>());
        }

        // Islands 10 and up lie in a cold sea, under snow that is already falling.
        const auto floes = island.GetAllInChildren<FloatingIceFloe>();
        // Kept as a pointer, because a warm island must have no such child and the search then
        // gives null.
        SceneObject* snow = island.Find("Snow");
        // Counts from 0 in the order of the tuning, so with 15 locations the last five are cold. A
        // location put in ahead of them shifts which islands are held to this.
        if (index >= 10) {
            EXPECT_GE(floes.size(), 8u);
            ASSERT_NE(snow, nullptr);
            const ParticleSystem& snowfall = snow->Require<ParticleSystem>();
            EXPECT_EQ(snow->Require<Snow>().particleSnow.Get(), &snowfall);
            EXPECT_TRUE(snowfall.IsPlaying());
            EXPECT_TRUE(snowfall.Recipe().looping);
            // Ten seconds of it: flakes from the top of the fall to the ground, and over the whole island.
            std::vector<ParticleSystem::Drawn> flakes;
            // No frame has run since the island was built, so these flakes must be there from the
            // start.
            snowfall.AppendDrawn(flakes);
            // Has to stop the test here if it fails, since minmax below may not be given an empty
            // range.
            ASSERT_GT(flakes.size(), 200u);
            const auto [low, high] =
                std::ranges::minmax(flakes, {}, [](const auto& flake) { return flake.position.y; });
            // Height is judged from the emitter: the lowest flake must be more than 8 below it and
            // the highest no more than 2 below, so the fall is filled from top to bottom.
            EXPECT_LT(low.position.y, snow->Position().y - 8);
            EXPECT_GT(high.position.y, snow->Position().y - 2);
            const auto [west, east] =
                std::ranges::minmax(flakes, {}, [](const auto& flake) { return flake.position.x; });
            EXPECT_GT(east.position.x - west.position.x, 30);
        } else {
            EXPECT_TRUE(floes.empty());
            EXPECT_EQ(snow, nullptr);
        }
        Clear();
    }
}

// The land's area is that of its outline as the land is built, which a fine sum of the shoreline's own sectors must
// agree with: the stretch keeps the area, a bay takes from it and a point adds to it.
TEST(IslandRecipeTest, TheLandAreaIsThatOfTheShorelineWithItsStretchBaysAndPoints) {
    // Checks one outline's LandArea against the sum and hands it back, so that the calls below can
    // also compare outlines with the plain circle.
    const auto areaOf = [](const char* json) {
        const auto recipe = Content::IslandRecipe::Shoreline(Data::Parse(json, "Island.json"));
        // Half the square of the radius over each of many thin sectors.
        constexpr int Sectors = 7200;
        double area = 0;
        for (int sector = 0; sector < Sectors; ++sector) {
            // Samples the middle of each sector. A sector spans 2 * Pi / Sectors, and half the
            // squared radius times that is the term added below, which is why no 2 appears in it.
            const double radius = recipe.Shore(360.0f * (static_cast<float>(sector) + 0.5f) / Sectors);
            area += radius * radius * Pi / Sectors;
        }
        EXPECT_NEAR(recipe.LandArea(), area, area * 2e-3) << json;
        return recipe.LandArea();
    };
    const float circle = areaOf(R"({"radius": 10})");
    EXPECT_NEAR(circle, Pi * 100, 0.5f);
    // A stretch may shift the area by 0.3 percent at most, about 0.9 of the circle's 314.
    EXPECT_NEAR(areaOf(R"({"radius": 10, "stretch": [1.6, 30]})"), circle, circle * 3e-3);
    // Bays and points share one list and differ in the sign of the second number: -0.3 cuts into
    // the land, while 0.2 in the next line pushes it out.
    EXPECT_LT(areaOf(R"({"radius": 10, "bays": [[90, -0.3, 25]]})"), circle * 0.95f);
    EXPECT_GT(areaOf(R"({"radius": 10, "bays": [[200, 0.2, 15]], "stretch": [1.3, 0]})"), circle * 1.02f);
    // Everything at once, with waves too. There is no simple area to expect here, so only the
    // agreement checked inside the lambda counts.
    areaOf(R"({"radius": 18, "stretch": [1.4, 80], "waves": [[0.08, 3, 1], [0.04, 5.5, 2]],
               "bays": [[45, -0.2, 20], [250, 0.15, 12]]})");
}

} // namespace
} // namespace Zorvek::Tests
