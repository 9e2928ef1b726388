/*
 * Checks a set of free helper functions for weighted choice, angles, interfaces, transparency,
 * explosions, navigation and shuffling, along with progressions and value ranges. The tests that
 * depend on chance seed the generator first, so that a run can be repeated. They then check either
 * a tolerance or bounds that hold for any draw. The physics tests use small round numbers, so the
 * expected velocities can be worked out by hand.
 */
#include "framework/Scripts/Utilities/CustomExtensions.h"

#include "engine/canvas/Graphics.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Scripts/Utilities/Progressions/Progressions.h"
#include "framework/Scripts/Utilities/ValueRangeDistribution.h"
#include "tests/engine/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace Brantel::Scripts::Utilities {
namespace {

using namespace CustomExtensions;
using ::testing::UnorderedElementsAreArray;

class Extensions : public Engine::Testing::CoreTest {};

TEST_F(Extensions, AWeightedChoiceFollowsTheWeightsAndNeverTakesAWeightOfNothing) {
    Random::Seed(7);
    // The sum is 4, so index 0 should come up in 1/4 of the draws, index 2 in 3/4, and index 1
    // never.
    const std::array<float, 3> weights{1, 0, 3};
    std::array<int, 3> drawn{};
    constexpr int Draws = 8000;
    for (int draw = 0; draw < Draws; ++draw)
        ++drawn.at(static_cast<std::size_t>(GetRandomIndexByValueAsChance(weights)));
    EXPECT_EQ(drawn[1], 0);
    EXPECT_NEAR(drawn[0] / static_cast<double>(Draws), 0.25, 0.02);
    EXPECT_EQ(drawn[0] + drawn[2], Draws);

    // With nothing to choose from the answer is still 0. For an empty list that is not a valid
    // index, so a caller has to check for emptiness before using it.
    EXPECT_EQ(GetRandomIndexByValueAsChance(std::array<float, 2>{0, 0}), 0);
    EXPECT_EQ(GetRandomIndexByValueAsChance({}), 0);
}

TEST_F(Extensions, AnglesOfDirectionsGoRoundFromTheXAxis) {
    struct Case {
        Vector2 direction;
        float angle;
    };
    for (const Case& turn : {Case{{1, 0}, 0}, Case{{0, 1}, 90}, Case{{-1, 0}, 180}, Case{{0, -1}, 270},
                             Case{{3, -3}, 315}, Case{{2, 2}, 45}}) {
        EXPECT_FLOAT_EQ(ToAngle(turn.direction), turn.angle) << turn.direction.x << ", " << turn.direction.y;
        // The way back gives a direction of length 1, so it is compared with the normalized input:
        // {3, -3} returns as about {0.707, -0.707}.
        const Vector2 back = FromAngleToDirectionVector(turn.angle);
        EXPECT_NEAR(back.x, glm::normalize(turn.direction).x, 1e-6);
        EXPECT_NEAR(back.y, glm::normalize(turn.direction).y, 1e-6);
    }
    // Just below the axis the angle stays inside [0, 360).
    for (const float below : {-1e-7f, -1e-5f}) {
        // -1e-7 radians is about -0.0000057 degrees. Adding 360 in float rounds to exactly 360, as
        // neighbouring floats there are about 0.00003 apart, so the result needs care to stay
        // below 360.
        const float angle = ToAngle({1, below});
        EXPECT_GE(angle, 0) << below;
        EXPECT_LT(angle, 360) << below;
    }
}

class Plain {};
// Counts as an interface: apart from its destructor it has nothing but a pure virtual method.
class IRecord {
public:
    virtual ~IRecord() = default;
    virtual int Number() const = 0;
};
class Record : public IRecord {
public:
    int Number() const override { return 1; }
};
class SpecialRecord : public Record {};

TEST_F(Extensions, OnlyAnInterfaceCountsAsImplemented) {
    static_assert(ImplementsInterface<Record, IRecord>());
    static_assert(ImplementsInterface<SpecialRecord, IRecord>());
    // Record is a base of SpecialRecord but has a body for Number and can be created, so
    // inheriting from it is not implementing an interface.
    static_assert(!ImplementsInterface<SpecialRecord, Record>(), "a class that is no interface");
    // A type does not count as implementing itself.
    static_assert(!ImplementsInterface<IRecord, IRecord>());
    static_assert(!ImplementsInterface<Plain, IRecord>());

    const SpecialRecord special;
    // The object is seen through a reference to its base, and the check on a value has to give the
    // same answers there.
    const Record& known = special;
    EXPECT_TRUE(ImplementsInterface<IRecord>(known));
    EXPECT_FALSE(ImplementsInterface<Record>(known));
    EXPECT_FALSE(ImplementsInterface<IRecord>(Plain{}));
}

TEST_F(Extensions, TransparencyChangesOnlyTheAlpha) {
    SceneObject object("Picture");
    auto& graphic = object.Add<Graphic>();
    graphic.color = Color{0.2f, 0.4f, 0.6f, 1};
    // The same call works on a canvas graphic and, further down, on a sprite renderer; red, green
    // and blue keep their values.
    SetTransparency(graphic, 0.25f);
    EXPECT_EQ(graphic.color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));

    auto& renderer = object.Add<SpriteRenderer>(Sprite{}, Color{1, 0, 0, 0.5f});
    SetTransparency(renderer, 1);
    EXPECT_EQ(renderer.color, (Color{1, 0, 0, 1}));
}

TEST_F(Extensions, AnExplosionPushesAwayLessTheFartherItIs) {
    SceneObject root("World");
    struct Case {
        Vector2 at;
        Vector2 velocity;
    };
    // Force 10 with a radius of 6 on a body of mass 2, as one push.
    for (const Case& body :
         {Case{{3, 0}, {2.5f, 0}}, Case{{0, -1.5f}, {0, -3.75f}}, Case{{7, 0}, {0, 0}}, Case{{0, 0}, {0, 0}}}) {
        auto& rigidBody = root.AddChild("Body", {body.at, 0}).Add<RigidBody2D>();
        rigidBody.mass = 2;
        // The push fades linearly to nothing at the radius. At distance 3 it is 10 * (1 - 3/6) =
        // 5, and divided by mass 2 gives 2.5; at 1.5 it is 7.5, giving 3.75. Distance 7 lies
        // outside, and a body exactly at the centre has no direction to be pushed in, so both stay
        // at rest.
        AddExplosionForce2D(rigidBody, 10, {0, 0}, 6, 0, ForceMode2D::Impulse);
        EXPECT_NEAR(rigidBody.velocity.x, body.velocity.x, 1e-5) << body.at.x << ", " << body.at.y;
        EXPECT_NEAR(rigidBody.velocity.y, body.velocity.y, 1e-5) << body.at.x << ", " << body.at.y;
    }

    auto& lifted = root.AddChild("Lifted", {2, 0, 0}).Add<RigidBody2D>();
    // At half the radius the push is 4 * (1 - 2/4) = 2. The upward share of 1 turns it to a
    // diagonal but leaves its strength at 2.
    AddExplosionForce2D(lifted, 4, {0, 0}, 4, 1, ForceMode2D::Impulse);
    EXPECT_NEAR(lifted.velocity.x, lifted.velocity.y, 1e-5);
    EXPECT_NEAR(glm::length(lifted.velocity), 2, 1e-5);
}

TEST_F(Extensions, APlaneBodyMovesByItsVelocityEachStep) {
    SceneObject root("World");
    auto& body = root.AddChild("Body", {1, 2, 5}).Add<RigidBody2D>();
    // A force of 60 on a body of mass 1 over a step of 1/60 second gives velocity 1. It shows at
    // once, before a frame runs, and then moves the body by 1/60 in each frame.
    body.AddForce({60, 0}, ForceMode2D::Force);
    EXPECT_FLOAT_EQ(body.velocity.x, 1);
    Engine::Testing::RunFrame();
    Engine::Testing::RunFrame();
    EXPECT_NEAR(body.Object().Position().x, 1 + 2.0f / 60, 1e-5);
    // Plane physics moves x and y; the depth of the object has to stay as it was placed.
    EXPECT_EQ(body.Object().Position().z, 5);
}

TEST_F(Extensions, AnApproximateDestinationLiesWithinItsRangeOnTheGround) {
    Random::Seed(3);
    SceneObject root("Walker");
    auto& agent = root.Add<NavigationAgent>();
    for (int trial = 0; trial < 200; ++trial) {
        // An assertion that stops the test, as the destination is dereferenced on the next line.
        ASSERT_TRUE(SetApproximateDestination(agent, {10, 1, -4}, 2));
        const Vector3 destination = *agent.Destination();
        // The distance is measured over x and z, the ground plane, while the height is that of the
        // requested point. The small extra allows for rounding.
        EXPECT_LE(glm::distance(Vector2(destination.x, destination.z), Vector2(10, -4)), 2 + 1e-5);
        EXPECT_EQ(destination.y, 1);
    }
}

TEST_F(Extensions, AShuffleKeepsEveryElement) {
    Random::Seed(11);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> original = list;
    Shuffle(list);
    EXPECT_THAT(list, UnorderedElementsAreArray(original));
    // Holds for this seed. A shuffle may by chance return the original order, so another seed
    // could make this line fail without any error in Shuffle.
    EXPECT_NE(list, original);
    std::vector<int> none;
    Shuffle(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(Extensions, ProgressionsComeFromAssetsAndRiseTermByTerm) {
    // Term 0 is the base value itself, and term 4 is 10 + 4 * 2.5 = 20. The progress text is the
    // difference.
    const auto arithmetic = Progressions::Progression::From(
        Data::Parse(R"({"kind": "Arithmetic", "baseValue": 10, "difference": 2.5})", "Price"));
    EXPECT_FLOAT_EQ(arithmetic->Evaluate(0), 10);
    EXPECT_FLOAT_EQ(arithmetic->Evaluate(4), 20);
    EXPECT_EQ(arithmetic->ProgressString(), "2.5");

    const auto geometric =
        Progressions::Progression::From(Data::Parse(R"({"kind": "Geometric", "baseValue": 3, "ratio": 2})", "Speed"));
    EXPECT_FLOAT_EQ(geometric->Evaluate(0), 3);
    // 3 * 2^3 = 24.
    EXPECT_FLOAT_EQ(geometric->Evaluate(3), 24);

    // An unknown kind is refused with an exception, not replaced by some default progression.
    EXPECT_THROW(Progressions::Progression::From(Data::Parse(R"({"kind": "Harmonic", "baseValue": 1})", "Odd")),
                 DataError);
}

TEST_F(Extensions, AValueRangeFollowsItsCurveAndStaysInsideWhateverChanceSays) {
    Random::Seed(5);
    // The curve is a straight line from 0 to 1, so position 0.3 gives 10 + 0.3 * 10 = 13 as long
    // as no random range is set.
    ValueRangeDistribution distribution{.valueRange = {10, 20}, .valueDistribution = {{{0, 0}, {1, 1}}}};
    EXPECT_FLOAT_EQ(distribution.Evaluate(0.3f), 13);
    // From here chance moves the value by up to 4 either way, but the range still bounds it. At
    // position 0 the curve gives 10, so results lie between 10 and 14, and at position 1 between
    // 16 and 20.
    distribution.randomRange = 4;
    for (const float position : {0.0f, 0.5f, 1.0f}) {
        for (int trial = 0; trial < 100; ++trial) {
            const float value = distribution.Evaluate(position);
            EXPECT_GE(value, 10);
            EXPECT_LE(value, 20);
            EXPECT_LE(std::abs(value - (10 + 10 * position)), 4);
        }
    }
}

} // namespace
} // namespace Brantel::Scripts::Utilities
