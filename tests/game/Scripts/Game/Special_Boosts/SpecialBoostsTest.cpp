/*
 * Checks the special boosts: how they appear, wander, expire, are taken, and what each then does.
 * Most tests put a boost on the lawn, step the app frame by frame and read positions, colliders,
 * effects and log counts from the scene. The shared state is the SpecialBoostIsActive flag, raised
 * when a boost is put down and expected to be down again once it expires or is activated. Boosts
 * are held through a Ref, which turns false when the object is gone, so a test copies a position
 * before the step that removes its boost.
 */
#include "content/Scenes/SnakeYard.h"
#include "engine/models/Models.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Game/Special_Boosts/CoinsBoost.h"
#include "game/Scripts/Game/Special_Boosts/FruitsBoost.h"
#include "game/Scripts/Game/Special_Boosts/RainbowBallBoost.h"
#include "game/Scripts/Game/Special_Boosts/SpecialBoostMoveController.h"
#include "game/Scripts/Game/VFXManager.h"
#include "tests/game/Scripts/Game/Snake/RivalYard.h"
#include <set>

namespace Zorvek::Tests {
namespace {

using namespace Scripts::Game::Special_Boosts;

constexpr float Ground = Content::YardGroundHeight;

// A special boost as level set-up spawns one: the flag goes up, and the copy stands 1 above the ground.
SceneObject& PutBoost(const char* path, Vector3 ground) {
    PutYard();
    // Raised by hand, because the boost's own code is only expected to lower it; without this the
    // later checks that it is down would prove nothing.
    GameDataManager::SpecialBoostIsActive = true;
    return Instantiate(Template(path), {.position = ground + Vector3(0, 1, 0), .rotation = NoRotation});
}

// Four walls round the middle of the lawn, `half` from it.
void PutPen(float half) {
    PutYard();
    // Each wall is centred on its line and 0.4 thick, so with half = 4 the inner faces lie at 3.8.
    // The walls overlap at the corners and leave no gap.
    PutWall({0, 1, half}, {2 * half, 2, 0.4f});
    PutWall({0, 1, -half}, {2 * half, 2, 0.4f});
    PutWall({half, 1, 0}, {0.4f, 2, 2 * half});
    PutWall({-half, 1, 0}, {0.4f, 2, 2 * half});
}

// Finds copies by the template's name among the root's direct children, leaving out those already
// marked for destruction. The pointers own nothing and hold only while the copies live.
std::vector<SceneObject*> CopiesOf(const Template& pickup) {
    std::vector<SceneObject*> copies;
    for (const auto& child : Scenes::Root().Children()) {
        if (child->Name() == pickup.Name() && !child->IsDoomed())
            copies.push_back(child.get());
    }
    return copies;
}

bool CanBeEaten(SceneObject& copy) {
    const auto colliders = copy.GetAllInChildren<Collider>();
    // The empty check is needed because all_of is true for an empty list, which would make a copy
    // without colliders count as edible.
    return !colliders.empty() && std::all_of(colliders.begin(), colliders.end(),
                                             [](const Collider* collider) { return collider->IsEnabled(); });
}

TEST(SpecialBoosts, EveryShippedBoostIsAWandererTheHeadCanTakeByItsTag) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PutYard();
        ASSERT_EQ(GameDataManager::SpecialBoostsSettings.size(), 3u);
        std::set<std::string> tags;
        for (const SpecialBoostSettings& settings : GameDataManager::SpecialBoostsSettings) {
            SCOPED_TRACE(settings.SpecialBoost().Path());
            EXPECT_GT(settings.BoostTime(), 0);
            SceneObject& boost = Instantiate(settings.SpecialBoost(), {.position = Vector3(0, 1, 0)});
            tags.insert(boost.Tag());
            EXPECT_EQ(boost.Layer(), Layers::SpecialBoost);
            EXPECT_TRUE(Physics::DoLayersMeet(Layers::SpecialBoost, Layers::PlayerHeadTrigger));
            EXPECT_NE(boost.Get<SpecialBoostMoveController>(), nullptr);
            ASSERT_NE(boost.Get<Collider>(), nullptr);
            const bool isRainbow = boost.HasTag(Tags::RainbowBallBoost);
            // Comparing the two truth values checks both directions: the tagged boost has the
            // component, and no other boost does.
            EXPECT_EQ(boost.Get<RainbowBallBoost>() != nullptr, isRainbow);
            EXPECT_EQ(boost.Get<FruitsBoost>() != nullptr, boost.HasTag(Tags::FruitsBoost));
            EXPECT_EQ(boost.Get<CoinsBoost>() != nullptr, boost.HasTag(Tags::CoinsBoost));
            boost.Destroy();
        }
        // With three settings and three different tags, equal sets mean that each tag occurs
        // exactly once; a duplicate would leave one missing.
        EXPECT_EQ(tags, (std::set<std::string>{Tags::RainbowBallBoost, Tags::FruitsBoost, Tags::CoinsBoost}));
        app.Step(1);
    });
}

TEST(SpecialBoosts, PickupNobodyTakesPopsInWandersAndPopsAwayAfterThirtySeconds) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        // It runs square at the far wall, and must turn all the same.
        PutPen(16);
        const Ref<SceneObject> boost = PutBoost("Pickups/Coins Boost", {0, Ground, -12});
        app.Step(1);
        // Taken after the first frame, when the boost has started, so the thirty seconds are
        // measured from its appearance.
        const double born = Time::Now();
        ParticleSystem& pop = *VFXManager::SpecialBoostVFX;
        EXPECT_TRUE(pop.IsPlaying());
        EXPECT_LT(Distance(pop.Object().Position(), {0, Ground + 1, -12}), 0.1f) << "where it appeared";
        EXPECT_NEAR(boost->Position().y, Ground + SpecialBoostMoveController::OffsetY, 1e-4f);
        EXPECT_LT(boost->LocalScale().x, 0.3f);
        app.Run(1.05f);
        EXPECT_NEAR(boost->LocalScale().x, 1, 1e-4f) << "popped in within a second";
        // Straight on in the open, at 3 units a second.
        const Vector3 before = boost->Position();
        // After about one second of popping in, two more at 3 units a second give 6 units. From z
        // = -12 that ends near z = -3, well short of the wall at 16.
        app.Run(2);
        EXPECT_NEAR(Distance(before, boost->Position()), 6, 0.1f);
        EXPECT_GT(boost->Position().z - before.z, 5.9f);

        // Stops just before the end of the boost's life, at 29.8 s, to show that it is still
        // there; the 0.3 s run below then carries it past 30 s.
        ASSERT_TRUE(app.RunUntil([born] { return Time::Now() - born >= 29.8; }, 40));
        ASSERT_TRUE(boost);
        EXPECT_TRUE(GameDataManager::SpecialBoostIsActive);
        // Emptied so that the playing check below speaks of the departure and not of the pop at
        // the start.
        pop.Clear();
        const Vector3 last = boost->Position();
        app.Run(0.3f);
        EXPECT_FALSE(boost);
        EXPECT_FALSE(GameDataManager::SpecialBoostIsActive);
        EXPECT_TRUE(pop.IsPlaying());
        // In 0.3 s at 3 units a second the boost can go at most 0.9 units from the last position
        // read, so 1.5 leaves room.
        EXPECT_LT(Distance(pop.Object().Position(), last), 1.5f) << "where it went";
    });
}

TEST(SpecialBoostMoveController, StaysInsideAPenOfWallsAndObstacles) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        constexpr float Half = 4;
        PutPen(Half);
        PutObstacle({1.5f, 1.5f, 1.5f}, 0.6f);
        const Ref<SceneObject> boost = PutBoost("Pickups/Fruits Boost", {0, Ground, 0});
        Bounds seen;
        // Twenty seconds at sixty steps a second, looked at after every step so that a brief
        // crossing is caught as well.
        for (int step = 0; step < 20 * 60; ++step) {
            app.Step(1);
            seen.Include(boost->Position());
            // Height is dropped because the boost and the obstacle's centre stand at different
            // heights; 0.6 is the obstacle's radius.
            ASSERT_GT(Distance(Flattened(boost->Position()), {1.5f, 0, 1.5f}), 0.6f) << "ran into the obstacle";
        }
        EXPECT_GT(seen.min.x, -Half);
        EXPECT_LT(seen.max.x, Half);
        EXPECT_GT(seen.min.z, -Half);
        EXPECT_LT(seen.max.z, Half);
        // Guards against a boost that stays inside merely by standing still or turning on the
        // spot.
        EXPECT_GT(seen.Size().x + seen.Size().z, 4) << "it kept moving";
    });
}

// Run out to the end of the lawn, it finds no ground ahead: it heads back for the middle, not to and fro at the rim.
TEST(SpecialBoostMoveController, PastTheGroundsRimItComesBackForTheMiddle) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        app.ExpectError("Error?");
        // The lawn ends at z = 40, and the boost runs straight at it.
        const Ref<SceneObject> boost = PutBoost("Pickups/Coins Boost", {0, Ground, 38.5f});
        float farthest = 0;
        for (int step = 0; step < 3 * 60; ++step) {
            app.Step(1);
            farthest = std::max(farthest, boost->Position().z);
        }
        EXPECT_LT(farthest, 40);
        // Three seconds on, it must be more than 2.5 units behind its starting point; one that
        // swings to and fro at the rim would fail here.
        EXPECT_LT(boost->Position().z, 36) << "still at the rim";
        EXPECT_LE(app.TimesLogged("Error?"), 10) << "a step or two of looking ahead past the rim while it turns";
    });
}

TEST(SpecialBoosts, ShowersThrowTheirPickupsRoundTheSpotAndTheyCanBeEatenOnlyOnceLanded) {
    struct Case {
        const char* boost;
        int count;
    };
    for (const Case& test : {Case{"Pickups/Fruits Boost", 30}, Case{"Pickups/Coins Boost", 10}}) {
        SCOPED_TRACE(test.boost);
        Phone phone;
        LaunchInYard(phone, [test](App& app) {
            GameDataManager::CurrentLocationIndex = 0;
            // The fruit shower is expected to throw the island's first food, so the apple template
            // looked for below is right only if this holds.
            ASSERT_EQ(GameDataManager::Locations[0].FoodsSettingsForLocation()[0].FoodType(), FoodType::Apple);
            const Vector3 spot(3, Ground, -6);
            const Ref<SceneObject> boost = PutBoost(test.boost, spot);
            const bool isFruit = boost->Get<FruitsBoost>() != nullptr;
            const Template pickup = isFruit ? GameDataManager::GetFoodSettingsByType(FoodType::Apple)->FoodGameObject()
                                            : GameDataManager::BonusLevelSettings.CoinGameObject();
            if (isFruit) {
                // The fruit on show is the island's first.
                SceneObject& target = *boost->Find("Target");
                ASSERT_EQ(target.Children().size(), 1u);
                EXPECT_EQ(target.Children()[0]->Name(), "Apple Menu");
                EXPECT_EQ(target.Children()[0]->LocalScale(), Vector3(1));
            }
            app.Run(1.2f);
            // Read before activation, since the boost has wandered off its spot by now and is gone
            // after the next step.
            const Vector3 at = boost->Position();
            if (isFruit)
                boost->Require<FruitsBoost>().Activate();
            else
                boost->Require<CoinsBoost>().Activate();
            EXPECT_FALSE(GameDataManager::SpecialBoostIsActive);
            EXPECT_TRUE(VFXManager::SpecialBoostVFX->IsPlaying());
            std::vector<SceneObject*> copies = CopiesOf(pickup);
            // The copies must exist as soon as Activate returns, before any frame has run.
            ASSERT_EQ(static_cast<int>(copies.size()), test.count);
            for (SceneObject* copy : copies)
                EXPECT_FALSE(CanBeEaten(*copy)) << "in the air";
            app.Step(1);
            EXPECT_FALSE(boost) << "taken";
            // With the step above, this makes about 0.37 s since activation, just under the
            // shortest jump of 0.4 s.
            app.Run(0.35f);
            for (SceneObject* copy : copies) {
                EXPECT_FALSE(CanBeEaten(*copy)) << "the shortest jump takes 0.4 s";
                EXPECT_GT(copy->Position().y, Ground + 0.25f);
            }
            // Now about 0.57 s have passed, and every copy must have landed.
            app.Run(0.2f);
            for (SceneObject* copy : copies) {
                EXPECT_TRUE(CanBeEaten(*copy));
                EXPECT_NEAR(copy->Position().y, Ground + 0.25f, 1e-4f);
                EXPECT_LE(std::abs(copy->Position().x - at.x), 2 + 1e-4f);
                EXPECT_LE(std::abs(copy->Position().z - at.z), 2 + 1e-4f);
            }
        });
    }
}

TEST(SpecialBoosts, ShowerAtTheEdgeMakesNoCopyWhereThereIsNoGround) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        app.ExpectError("Error?");
        // The lawn ends at x = 40: copies drawn to land beyond it are not made.
        const Ref<SceneObject> boost = PutBoost("Pickups/Coins Boost", {39.6f, Ground, 0});
        // Held in place, so that the test knows where the edge is.
        boost->Require<SpecialBoostMoveController>().SetEnabled(false);
        app.Step(2);
        boost->Require<CoinsBoost>().Activate();
        const std::size_t made = CopiesOf(GameDataManager::BonusLevelSettings.CoinGameObject()).size();
        EXPECT_LT(made, 10u);
        EXPECT_GT(made, 0u);
        // One error for each copy not made: with 6 made, 4 are logged.
        EXPECT_EQ(app.TimesLogged("Error?"), static_cast<int>(10 - made));
        EXPECT_FALSE(GameDataManager::SpecialBoostIsActive);
    });
}

TEST(RainbowBallBoost, GlowBlendsEachColourIntoTheNextOverASecondInALoopAndFacesTheCamera) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PutYard();
        const Color a = Color::Rgb(0xFF0000), b = Color::Rgb(0x00FF00), c = Color::Rgb(0x0000FF);
        SceneObject& root = Scenes::Root().AddChild("Rainbow", {2, 0.7f, 2});
        SceneObject& ball = root.AddChild("Ball");
        SceneObject& glowObject = root.AddChild("Glow");
        MeshRenderer& glow = Models::Attach(glowObject, "Models/Pickups/Rainbow Glow");
        ParticleSystem& sparkles = root.AddChild("Sparkles").Add<ParticleSystem>("Effects/Rainbow Sparkles");
        auto& rainbow = root.Add<RainbowBallBoost>(RainbowBallBoost::Settings{
            .ball = ball, .glow = glow, .particleSystemRenderer = sparkles, .colors = {a, b, c}});
        const auto near = [](Color shown, Color wanted) {
            // A channel going from 0 to 1 in a second changes by about 0.017 a frame, so 0.04
            // allows for roughly two frames of lag.
            return std::abs(shown.r - wanted.r) < 0.04f && std::abs(shown.g - wanted.g) < 0.04f &&
                   std::abs(shown.b - wanted.b) < 0.04f;
        };
        app.Step(1);
        const double start = Time::Now();
        const auto at = [&](double seconds) {
            // Waits for a time counted from the start, not from the last check, so that frame
            // rounding does not add up. The small margin keeps a rounding error from costing an
            // extra frame.
            EXPECT_TRUE(app.RunUntil([&] { return Time::Now() - start >= seconds - 1e-6; }, 10));
        };
        EXPECT_TRUE(near(rainbow.CurrentColor(), a));
        at(0.5);
        EXPECT_TRUE(near(rainbow.CurrentColor(), a + (b - a) * 0.5f));
        EXPECT_TRUE(near(sparkles.tint, rainbow.CurrentColor()));
        at(1);
        EXPECT_TRUE(near(rainbow.CurrentColor(), b));
        at(2);
        EXPECT_TRUE(near(rainbow.CurrentColor(), c));
        // The third blend leads from the last colour back to the first, which closes the loop.
        at(3);
        EXPECT_TRUE(near(rainbow.CurrentColor(), a));
        // The glow's face looks at the camera, its pulse stays between 0.7 and 1, and the ball spins.
        const Vector3 toCamera = Normalized(Camera::Main()->Object().Position() - root.Position());
        EXPECT_GT(glm::dot(glowObject.Up(), toCamera), 0.999f);
        float least = 1;
        const Quaternion turned = ball.Rotation();
        for (int frame = 0; frame < 30; ++frame) {
            app.Step(1);
            least = std::min(least, glowObject.LocalScale().x);
            EXPECT_GE(glowObject.LocalScale().x, 0.7f - 1e-4f);
            EXPECT_LE(glowObject.LocalScale().x, 1 + 1e-4f);
        }
        // The pulse must come close to its lower bound within these thirty frames; a constant
        // scale of 1 would pass the range checks alone.
        EXPECT_LT(least, 0.72f);
        // A quaternion and its negative are the same rotation, hence the absolute value. Below
        // 0.99 means a turn of more than about 16 degrees.
        EXPECT_LT(std::abs(glm::dot(ball.Rotation(), turned)), 0.99f);
    });
}

} // namespace
} // namespace Zorvek::Tests
