/*
 * Checks particle effects by counting and measuring what they hold after a known time. Time
 * reaches an effect in three ways: Simulate runs it forward at once and starts it if it is not
 * playing, Advance moves it by one step, and whole frames move it by scaled or real time. Most
 * recipes fix lifetime and speed so that the expected numbers can be worked out from rate, bursts
 * and duration. Counts that depend on a rate allow one particle either way, for one born or dying
 * at the edge of a step.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "tests/engine/FrameLoop.h"
#include "tests/engine/device/FakeDevice.h"
#include "tests/support/TestDevice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <unistd.h>

namespace Engine {
namespace {

// Still particles of one exact lifetime, so that counts and colours can be worked out by hand.
ParticleRecipe Counted(float rate, float lifetime, bool looping = true) {
    ParticleRecipe recipe;
    // Burst times and loop counts in the tests below are reckoned against these two seconds.
    recipe.duration = 2;
    recipe.looping = looping;
    recipe.rate = rate;
    // Both ends of the range are equal, which leaves nothing to the random draw.
    recipe.lifetime = {lifetime, lifetime};
    recipe.speed = {0, 0};
    return recipe;
}

class ParticleSystemTest : public Testing::CoreTest {
protected:
    // Runs even after a failed ASSERT has left the body, so a changed time scale does not reach
    // the next test.
    ~ParticleSystemTest() override { Time::SetScale(1); }

    ParticleSystem& Effect(ParticleRecipe recipe) { return root->AddChild("Effect").Add<ParticleSystem>(recipe); }

    // AppendDrawn adds to the list it is given, so each call starts from an empty one.
    std::vector<ParticleSystem::Drawn> Drawn(const ParticleSystem& effect) {
        std::vector<ParticleSystem::Drawn> drawn;
        effect.AppendDrawn(drawn);
        return drawn;
    }

    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("Scene");
};

TEST_F(ParticleSystemTest, BurstsAndRateFillTheEffectAndParticlesDieAtTheEndOfTheirLifetime) {
    ParticleRecipe recipe = Counted(10, 1);
    recipe.bursts = {{0, 20}, {1.5f, 5}};
    ParticleSystem& effect = Effect(recipe);
    ASSERT_TRUE(effect.IsPlaying()) << "plays on start";

    effect.Simulate(0.5f);
    EXPECT_NEAR(static_cast<int>(effect.ParticleCount()), 20 + 5, 1);
    effect.Simulate(0.7f);
    // The burst at 0 has died; ten a second for the last second are alive.
    EXPECT_NEAR(static_cast<int>(effect.ParticleCount()), 10, 1);
    effect.Simulate(0.5f);
    EXPECT_NEAR(static_cast<int>(effect.ParticleCount()), 10 + 5, 1) << "the burst at 1.5 s";
    // Round the loop: the burst at 0 comes again.
    effect.Simulate(0.4f);
    // At 2.1 s the burst of 5 is 0.6 s old and still alive, and the new loop has just given its
    // 20.
    EXPECT_NEAR(static_cast<int>(effect.ParticleCount()), 10 + 5 + 20, 1);
}

TEST_F(ParticleSystemTest, AnEffectThatPlaysOnceStopsEmittingAfterItsDurationAndEmptiesAfterTheLastLifetime) {
    ParticleRecipe recipe = Counted(10, 0.5f, false);
    // The burst falls exactly on the duration, the last moment at which a once effect can emit.
    recipe.bursts = {{2, 7}};
    ParticleSystem& effect = Effect(recipe);
    effect.Simulate(2);
    EXPECT_FALSE(effect.IsPlaying());
    // Of the steady stream only the last half second is alive, 10 x 0.5 = 5.
    EXPECT_NEAR(static_cast<int>(effect.ParticleCount()), 5 + 7, 1) << "a burst at the very end still fires";
    // Frames move a finished effect on; a fast-forward would start it again.
    for (int frame = 0; frame < 10; ++frame)
        effect.Advance(0.049f);
    // Ten steps of 0.049 s make 0.49 s, just short of the 0.5 s lifetime; the next 0.02 s takes
    // even the last burst past it.
    EXPECT_GT(effect.ParticleCount(), 0u);
    effect.Advance(0.02f);
    EXPECT_EQ(effect.ParticleCount(), 0u);

    // Played again, a once effect starts from its beginning.
    effect.Play();
    effect.Simulate(1);
    EXPECT_TRUE(effect.IsPlaying());
    // One second in, the burst at 2 s has not come yet, so only the stream's 5 are there.
    EXPECT_NEAR(static_cast<int>(effect.ParticleCount()), 5, 1);
}

TEST_F(ParticleSystemTest, PlayStopAndClear) {
    // With no rate, particles come from the burst alone, so an unwanted restart would show as a
    // wrong exact count.
    ParticleRecipe recipe = Counted(0, 3);
    recipe.bursts = {{0, 4}};
    recipe.playOnStart = false;
    ParticleSystem& effect = Effect(recipe);
    effect.Simulate(0.1f);
    EXPECT_EQ(effect.ParticleCount(), 4u) << "a fast-forward starts an effect that was not playing";

    effect.Play();
    effect.Simulate(0.1f);
    EXPECT_EQ(effect.ParticleCount(), 4u) << "a looping effect that plays already is not started again";

    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    // 150 frames are 2.5 s, which makes 2.7 s with the two runs before. That is past the loop's
    // start at 2 s, where an effect still emitting would burst again, yet within the 3 s lifetime.
    for (int frame = 0; frame < 150; ++frame)
        Testing::RunFrame();
    EXPECT_EQ(effect.ParticleCount(), 4u) << "stopped, it emits no more but the living live on";

    effect.Clear();
    EXPECT_EQ(effect.ParticleCount(), 0u);
    // Set going again first, so that hiding meets an effect in play and not one just cleared.
    effect.Play();
    effect.Simulate(0.1f);
    effect.Object().Hide();
    EXPECT_EQ(effect.ParticleCount(), 0u) << "a hidden effect keeps nothing";
}

TEST_F(ParticleSystemTest, AHugeFastForwardOrRateEndsAtOnceWithinTheCap) {
    ParticleRecipe recipe = Counted(10, 1);
    ParticleSystem& steady = Effect(recipe);
    // Ten billion particles would be born in this span, but only those of the last second can be
    // alive at its end.
    steady.Simulate(1e9f);
    EXPECT_NEAR(static_cast<int>(steady.ParticleCount()), 10, 1) << "as after any long run";
    // Taking steps away from infinity leaves infinity, so a plain countdown of the time left would
    // not end.
    steady.Simulate(std::numeric_limits<float>::infinity());
    EXPECT_NEAR(static_cast<int>(steady.ParticleCount()), 10, 1);

    recipe.rate = 1e9f;
    recipe.maxParticles = 300;
    ParticleSystem& flood = Effect(recipe);
    flood.Simulate(0.5f);
    // Half a second at this rate would be 500 million particles; the cap holds the count at 300.
    EXPECT_EQ(flood.ParticleCount(), 300u);

    recipe.looping = false;
    ParticleSystem& once = Effect(recipe);
    // Far beyond the 2 s of emission and the 1 s lifetime after it, so nothing is left.
    once.Simulate(1e6f);
    EXPECT_EQ(once.ParticleCount(), 0u);
    EXPECT_FALSE(once.IsPlaying());
}

TEST_F(ParticleSystemTest, FramesAdvanceAnEffectByScaledTimeUnlessItKeepsRealTime) {
    struct Case {
        float scale;
        bool realTime;
        int expected;
    };
    // Sixty frames of a sixtieth of a second, at ten particles a second.
    for (const Case& c : {Case{1, false, 10}, Case{0.5f, false, 5}, Case{0, false, 0}, Case{0, true, 10}}) {
        // A lifetime of 5 s outlasts the one second of frames, so the count equals all that was
        // emitted: at scale 0.5 that is 10 x 0.5 = 5.
        ParticleRecipe recipe = Counted(10, 5);
        recipe.realTime = c.realTime;
        ParticleSystem& effect = Effect(recipe);
        Time::SetScale(c.scale);
        for (int frame = 0; frame < 60; ++frame)
            Testing::RunFrame();
        EXPECT_NEAR(static_cast<int>(effect.ParticleCount()), c.expected, 1)
            << "scale " << c.scale << (c.realTime ? ", real time" : "");
        // The next row adds its own effect, so this one is removed and a frame run in between.
        effect.Object().Destroy();
        Testing::RunFrame();
    }
}

TEST_F(ParticleSystemTest, ColourIsStartTimesLifetimeGradientTimesTintAndSizeFollowsItsCurve) {
    ParticleRecipe recipe = Counted(0, 2);
    recipe.bursts = {{0, 1}};
    recipe.size = {0.4f, 0.4f};
    recipe.colorOverLifetime.colorKeys = {{0, Colors::White}, {1, Color{1, 0, 0}}};
    recipe.colorOverLifetime.alphaKeys = {{0, 1}, {1, 0}};
    recipe.sizeOverLifetime.keys = {{0, 1}, {1, 3}};
    ParticleSystem& effect = Effect(recipe);
    effect.startColor = Color{0.5f, 1, 1, 1};
    effect.tint = Color{1, 1, 0.5f, 1};
    effect.Simulate(0.5f);

    std::vector<ParticleSystem::Drawn> drawn = Drawn(effect);
    ASSERT_EQ(drawn.size(), 1u);
    // A quarter of its life: the gradient is (1, 0.75, 0.75, 0.75).
    EXPECT_NEAR(drawn[0].color.r, 0.5f, 0.02f);
    // Start times gradient times tint: red is 0.5 x 1 x 1, green 1 x 0.75 x 1 and blue 1 x 0.75 x
    // 0.5.
    EXPECT_NEAR(drawn[0].color.g, 0.75f, 0.02f);
    EXPECT_NEAR(drawn[0].color.b, 0.375f, 0.02f);
    EXPECT_NEAR(drawn[0].color.a, 0.75f, 0.02f);
    // A quarter of the way from 1 to 3 the size curve gives 1.5.
    EXPECT_NEAR(drawn[0].size, 0.4f * 1.5f, 0.01f);

    // The start colour is fixed at birth; the tint is not.
    effect.startColor = Colors::Black;
    effect.tint = Colors::White;
    effect.Simulate(1);
    drawn = Drawn(effect);
    ASSERT_EQ(drawn.size(), 1u);
    // At 1.5 s, three quarters of its life, the gradient is (1, 0.25, 0.25). Red stays 0.5 from
    // the colour at birth, where black would give 0; blue is 0.25 under the new tint, where the
    // old one would give 0.125.
    EXPECT_NEAR(drawn[0].color.r, 0.5f, 0.02f);
    EXPECT_NEAR(drawn[0].color.b, 0.25f, 0.02f);
}

TEST_F(ParticleSystemTest, GravityPullsAndLocalParticlesMoveWithTheirObjectWhileWorldOnesStay) {
    ParticleRecipe recipe = Counted(0, 5);
    recipe.bursts = {{0, 1}};
    recipe.gravity = 1;
    ParticleSystem& world = Effect(recipe);
    recipe.space = ParticleSpace::Local;
    recipe.gravity = 0;
    ParticleSystem& local = Effect(recipe);
    // Both objects are placed before any time runs, so their particles are born at a height of 10.
    world.Object().SetPosition({0, 10, 0});
    local.Object().SetPosition({0, 10, 0});
    world.Simulate(1);
    local.Simulate(1);
    // Fallen half of g t squared, give or take the steps.
    EXPECT_NEAR(Drawn(world)[0].position.y, 10 - 4.9f, 0.2f);

    // The move changes height as well as x, so the local particle must come down to 0 with its
    // object while the world one keeps its x of 0.
    world.Object().SetPosition({5, 0, 0});
    local.Object().SetPosition({5, 0, 0});
    EXPECT_NEAR(Drawn(world)[0].position.x, 0, 1e-4f);
    EXPECT_NEAR(Drawn(local)[0].position.x, 5, 1e-4f);
    EXPECT_NEAR(Drawn(local)[0].position.y, 0, 1e-4f);
}

// Runs its effect forward as soon as it is made, as a prop that is to look already running does.
class WarmUp : public Behaviour {
public:
    explicit WarmUp(ParticleSystem& effect) : effect(effect) {}
    // Runs while the prop is still being built, before BuildChild has returned.
    void OnCreate() override { effect->Simulate(1); }
    Ref<ParticleSystem> effect;
};

TEST_F(ParticleSystemTest, AnEffectRunForwardWhileItsObjectIsBuiltStartsWhereTheObjectStands) {
    ParticleRecipe recipe = Counted(20, 5);
    root->BuildChild("Prop", [&recipe](SceneObject& prop) {
        // The place is set before the effect is added. The particles have no speed, so each stays
        // where it was born; one born at the scene's origin would be almost 8 units off.
        prop.SetPosition({7, 3, -2});
        ParticleSystem& effect = prop.Add<ParticleSystem>(recipe);
        prop.Add<WarmUp>(effect);
    });
    const ParticleSystem& effect = root->Find("Prop")->Require<ParticleSystem>();
    ASSERT_GT(effect.ParticleCount(), 10u);
    for (const ParticleSystem::Drawn& particle : Drawn(effect))
        EXPECT_LT(Length(particle.position - Vector3(7, 3, -2)), 1e-4f);
}

TEST_F(ParticleSystemTest, ARecipeIsReadFromItsFileAndAMalformedOneNamesItsField) {
    Testing::FakeDevice device;
    device.resources = std::filesystem::temp_directory_path() / ("effects-" + std::to_string(getpid()));
    std::filesystem::create_directories(device.resources / "Effects");
    std::ofstream(device.resources / "Effects/Puff.json") << R"({"duration": 0.5, "bursts": [[0, 12]],
        "lifetime": [0.5, 0.8], "speed": 2, "spread": 180, "look": "glow", "space": "local",
        "startColors": ["#FF0000", "#00FF00"], "colorOverLifetime": [[0, "#FFFFFF"], [1, "#FFFFFF00"]]})";
    std::ofstream(device.resources / "Effects/Bad.json") << R"({"look": "sparkly"})";

    ParticleSystem& puff = root->AddChild("Puff").Add<ParticleSystem>("Effects/Puff");
    EXPECT_EQ(puff.Recipe().look, ParticleLook::Glow);
    EXPECT_EQ(puff.Recipe().space, ParticleSpace::Local);
    puff.Simulate(0.1f);
    EXPECT_EQ(puff.ParticleCount(), 12u);
    const std::vector<ParticleSystem::Drawn> drawn = Drawn(puff);
    for (const ParticleSystem::Drawn& particle : drawn) {
        // Exactly one of red and green may be high: a blend of the two colours would fail. The
        // gradient changes alpha only and leaves this test alone.
        EXPECT_TRUE((particle.color.r > 0.9f) != (particle.color.g > 0.9f)) << "one of the start colours";
        // Speed 2 for 0.1 s carries a particle about 0.2 from the centre.
        EXPECT_GT(Length(particle.position), 0.1f);
        EXPECT_NEAR(Length(particle.position), Length(drawn[0].position), 1e-4f) << "all at one speed, every way";
    }
    try {
        // The recipe is read in the constructor, so the error comes without an object or a frame.
        ParticleSystem bad("Effects/Bad");
        ADD_FAILURE() << "a look that does not exist was read";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("look"), std::string::npos) << error.what();
    }
    std::filesystem::remove_all(device.resources);
}

TEST_F(ParticleSystemTest, EveryShippedEffectLoadsAndShowsParticlesOnceItPlays) {
    Zorvek::Tests::TestDevice device;
    Device::SetCurrent(&device);
    const std::vector<std::string> paths = Resources::List("Effects");
    // Keeps the loop from passing on an empty or wrongly found folder.
    EXPECT_GE(paths.size(), 9u);
    // These are shown on panels, and measured in canvas units; the rest are in the world.
    const std::set<std::string> onCanvas = {"Effects/Chest", "Effects/Rarity Glow", "Effects/Unlock Burst"};
    for (const std::string& path : paths) {
        ParticleSystem& effect = root->AddChild(path).Add<ParticleSystem>(path);
        effect.Simulate(0.3f);
        EXPECT_GT(effect.ParticleCount(), 0u) << path;
        // The limits depend on the unit: above 3 and below 300 on a canvas, above 0 and below 3 in
        // the world. A new effect for a panel has to be added to the set above, or it is measured
        // as a world one.
        const float largest = onCanvas.contains(path) ? 300 : 3;
        const float least = onCanvas.contains(path) ? 3 : 0;
        for (const ParticleSystem::Drawn& particle : Drawn(effect))
            EXPECT_TRUE(particle.size > least && particle.size < largest) << path << ": " << particle.size;
    }
    // The device is a local, so the pointer to it is cleared before it goes.
    Device::SetCurrent(nullptr);
}

} // namespace
} // namespace Engine
