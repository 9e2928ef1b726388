/*
 * Builds snakes of various skins in the yard and reads back what their parts carry: meshes, tags,
 * colliders, kill triggers, glow and crown. Each test launches its own app, places snakes and
 * steps one frame so that their chains exist, then changes the look through BodyController or the
 * snake's record. Glows gathers the emission colours of head, tail and segments, and ExpectGlow
 * compares them for the sprint, rainbow and lost-life tests. The rainbow ball is a static flag
 * shared by all snakes, so tests that need it set it before the action and clear it at the end.
 */
#include "engine/models/Models.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Events/ReviveSnakeEvent.h"
#include "game/Scripts/Game/InitializationManager.h"
#include "game/Scripts/Game/Snake/Bone.h"
#include "game/Scripts/Game/Snake/EnemyController.h"
#include "game/Scripts/Game/Snake/Head.h"
#include "game/Scripts/Game/Snake/Tail.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"

namespace Zorvek::Tests {
namespace {

namespace Tags = Brantel::Scripts::Utilities::Tags;

// The glow of every part that the sprint look reaches.
std::vector<Color> Glows(const BodyController& body) {
    // The list is built afresh at each call, so segments added since the last one are included.
    std::vector<Color> glows{body.HeadPart()->HeadSkinnedMeshRenderer().Material().emission,
                             body.TailPart()->TailMeshRenderer().Material().emission};
    for (const Ref<Body>& segment : body.BodySegments())
        glows.push_back(segment->SkinnedMeshRenderer().Material().emission);
    return glows;
}

// Only red, green and blue are compared; alpha is ignored. The tolerance is per channel and is
// widened where a frame cannot land exactly on a pulse's peak.
void ExpectGlow(const BodyController& body, Color color, const std::string& when, float tolerance = 1e-3f) {
    for (const Color glow : Glows(body)) {
        EXPECT_NEAR(glow.r, color.r, tolerance) << when;
        EXPECT_NEAR(glow.g, color.g, tolerance) << when;
        EXPECT_NEAR(glow.b, color.b, tolerance) << when;
    }
}

TEST(BodyControllerLooks, SkinPartsAreMarkedAsThePlayersOrARivals) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight());
        PlacedSnake rival = PutSnake(SkinType::Panda, Straight({4, 0.5f, 0}));
        app.Step(1);
        player.body.AddBody();
        rival.body.AddBody();

        // Each part is its skin's: the head under the root, the tail free in the scene.
        EXPECT_EQ(player.body.HeadTransform()->Parent(), &player.body.Object());
        EXPECT_EQ(player.body.TailTransform()->Parent(), &Scenes::Root());
        // This relies on a second load of the same path giving a mesh that compares equal to the
        // first.
        EXPECT_EQ(player.body.BodySegments()[0]->SkinnedMeshRenderer().Mesh(),
                  Models::LoadMesh("Models/Snakes/Snake/Body"));
        EXPECT_EQ(rival.body.BodySegments()[0]->SkinnedMeshRenderer().Mesh(),
                  Models::LoadMesh("Models/Snakes/Panda/Body"));
        EXPECT_NE(player.body.HeadPart()->HeadSkinnedMeshRenderer().Mesh(),
                  rival.body.HeadPart()->HeadSkinnedMeshRenderer().Mesh());

        // The tag and the Bone component go together: the player's bones carry PlayerBody and no
        // Bone, a rival's carry Body and a Bone, which is its kill trigger. The tail's mesh object
        // follows the same rule.
        for (const Ref<SceneObject>& bone : player.body.Bones()) {
            EXPECT_EQ(bone->Tag(), Tags::PlayerBody);
            EXPECT_EQ(bone->Get<Bone>(), nullptr);
        }
        EXPECT_EQ(player.body.TailPart()->TailMeshRenderer().Object().Tag(), Tags::PlayerBody);
        for (const Ref<SceneObject>& bone : rival.body.Bones()) {
            EXPECT_EQ(bone->Tag(), Tags::Body);
            EXPECT_NE(bone->Get<Bone>(), nullptr);
        }
        EXPECT_EQ(rival.body.TailPart()->TailMeshRenderer().Object().Tag(), Tags::Body);
        EXPECT_NE(rival.body.TailPart()->TailMeshRenderer().Object().Get<Bone>(), nullptr);
        // Every bone's collider is on once its segment has joined.
        for (const Ref<Body>& segment : rival.body.BodySegments()) {
            for (const Required<BoxCollider>& collider : segment->BodyColliders())
                EXPECT_TRUE(collider->IsEnabled());
        }
    });
}

TEST(BodyControllerLooks, EveryShippedSkinBuildsAWholeSnake) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        std::vector<PlacedSnake> snakes;
        for (const SkinSettings& skin : GameDataManager::SkinsSettings) {
            for (const Template* part : {&skin.Head(), &skin.Body(), &skin.Tail()})
                EXPECT_TRUE(part->Exists()) << part->Path();
            // The count is read before the new snake is added, so the snakes stand 3 units apart
            // along z: the first at 0, the second at 3, the third at 6.
            snakes.push_back(PutSnake(skin.SkinType(), Straight({0, 0.5f, static_cast<float>(snakes.size()) * 3})));
        }
        app.Step(1);
        for (const PlacedSnake& snake : snakes) {
            EXPECT_NE(snake.body.HeadPart(), nullptr);
            EXPECT_NE(snake.body.TailPart(), nullptr);
            // Every head bites with its jaw.
            const auto& clips = snake.body.HeadPart()->HeadAnimator().Clips();
            // The clip is looked up by its name, and the assertion that follows keeps a missing
            // clip from being dereferenced. That assertion leaves the whole lambda, so later skins
            // then go unchecked.
            const auto bite = std::ranges::find(clips, BodyController::IsEating, &AnimationClip::name);
            ASSERT_NE(bite, clips.end()) << NameOf(snake.body.Skin()->SkinType());
            // A clip can exist and play without moving the jaw, so one of its tracks must name the
            // jaw and hold rotation keys. The head must also own a part of that name, which is
            // checked next.
            EXPECT_TRUE(std::ranges::any_of(bite->tracks, [](const AnimationTrack& track) {
                return track.part == "Jaw" && !track.rotation.empty();
            })) << NameOf(snake.body.Skin()->SkinType());
            EXPECT_NE(snake.body.HeadTransform()->Find("Jaw"), nullptr) << NameOf(snake.body.Skin()->SkinType());
            EXPECT_EQ(snake.body.BodySegments().size(), 1u);
        }
    });
}

TEST(BodyControllerLooks, RivalWithoutSteeringSaysSoAndGetsNoKillTriggers) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        app.ExpectError("Error?");
        // The player's template has no rival steering.
        PlacedSnake stray = PutSnake(SkinType::Panda, Straight(), 0, "Snakes/Player Snake");
        app.Step(1);
        // With five bones in the single starting segment this comes to six messages, matching the
        // parts that would otherwise get a Bone: the five bones and the tail.
        EXPECT_EQ(app.TimesLogged("Error?"), 1 + Body::BoneCount);
        for (const Ref<SceneObject>& bone : stray.body.Bones())
            EXPECT_EQ(bone->Get<Bone>(), nullptr);
        EXPECT_EQ(stray.body.TailPart()->TailMeshRenderer().Object().Get<Bone>(), nullptr);
    });
}

TEST(BodyControllerLooks, RainbowBallLetsThePlayersHeadKillARivalThroughAnyBone) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        // The listener answers a revive by reloading that snake's settings on the spot. Require
        // means the event's object must carry a BodyController.
        PubSubManager::RegisterListener<Events::ReviveSnakeEvent>([](const Events::ReviveSnakeEvent& message) {
            message.Transform->Require<BodyController>().ReloadSnakeSettings();
        });
        // The rival stretches out across the player's way, then stands: its body lies along z = 3 from x = -4.8 to 0.
        PlacedSnake rival = PutSnake(
            SkinType::Panda, [](float d) { return Vector3(-8 + std::min(d, 8.0f), 0.5f, 3); }, 4);
        PlacedSnake player = PutSnake(SkinType::Snake, Straight({-2, 0.5f, -3}), 0);
        app.Step(1);
        // Five more segments make six. Each spans four trail gaps of 0.2 units, so the body is 6 *
        // 4 * 0.2 = 4.8 units long.
        for (int grow = 0; grow < 5; ++grow)
            rival.body.AddBody();
        // The rival covers its 8 units at 4 a second in 2 s, so it has come to rest before the
        // player, still at speed 0, sets off.
        app.Run(2.5f);
        auto& enemy = rival.body.Object().Require<EnemyController>();
        // Without the rainbow ball the head passes through.
        player.steering.speed = 3;
        app.Run(2.5f);
        // At 3 units a second for 2.5 s the head goes from z = -3 to about 4.5. Reaching past 4
        // proves that it crossed the body at z = 3, without which the zero count below would say
        // nothing.
        ASSERT_GT(player.body.Object().Position().z, 4);
        EXPECT_EQ(enemy.ChallengeCounter(), 0);
        GameDataManager::RainbowBallBoostIsActive = true;
        player.steering.path = Straight({-3, 0.5f, -3});
        // The distance has to go back to zero along with the new path, or the player would carry
        // on from beyond the rival and never meet it.
        player.steering.travelled = 0;
        // Half a second brings the head to about z = -1.5, well short of the body, so the flag
        // alone must not kill. The next 1.5 s take it to about z = 3, onto the body.
        app.Run(0.5f);
        EXPECT_EQ(enemy.ChallengeCounter(), 0) << "away from the body";
        app.Run(1.5f);
        // Only a lower bound is set, so a head that touches several bones passes too.
        EXPECT_GE(enemy.ChallengeCounter(), 1);
        EXPECT_TRUE(enemy.IsDestroyed());
        EXPECT_EQ(app.haptics.played.back(), HapticPreset::MediumImpact);
        GameDataManager::RainbowBallBoostIsActive = false;
    });
}

TEST(BodyControllerLooks, SprintGlowsOnEveryPartIncludingNewSegments) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
        app.Step(1);
        const Color sprint = SkinOf(SkinType::Snake).SpeedBoostEmissionColor();
        player.body.ActivateSpeedBoostEffect();
        ExpectGlow(player.body, sprint, "sprinting");
        player.body.AddBody();
        // The glow is read with no frame in between, so AddBody itself has to give the new segment
        // the sprint colour.
        ExpectGlow(player.body, sprint, "after a new segment");
        player.body.DeactivateSpeedBoostEffect();
        ExpectGlow(player.body, Colors::Black, "after the sprint");
    });
}

TEST(BodyControllerLooks, RainbowLookIsSteadyAndBlinksInItsLastTwoSeconds) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
        app.Step(1);
        const Color sprint = SkinOf(SkinType::Snake).SpeedBoostEmissionColor();
        // With 10 s in total, the blinking of the last two seconds starts at 8 s; the first check,
        // at 7.9 s, falls just before it.
        InitializationManager::CurrentSpecialBoostTime = 10;
        GameDataManager::RainbowBallBoostIsActive = true;
        player.body.ActivateSpeedBoostEffect();
        app.Run(7.9f);
        ExpectGlow(player.body, sprint, "at 7.9 s");
        // Four pulses a second: dark at each quarter, bright between.
        const auto runTo = [&](float seconds) {
            // This stops at the first frame at or past the given time, and the extra step then
            // moves one frame on. Callers therefore pass a time one frame early: 8.25 s less 1/60
            // s, plus the step, is 8.25 s again. A failed assertion here leaves only this helper,
            // not the test.
            ASSERT_TRUE(app.RunUntil([&] { return player.body.TimeForSpecialBoostEffect() >= seconds; }));
            app.Step(1);
        };
        // The nearest frame lies within a hundredth of a pulse of its peak or trough.
        constexpr float FrameTolerance = 0.03f;
        runTo(8.25f - 1.0f / 60);
        ExpectGlow(player.body, Colors::Black, "at 8.25 s", FrameTolerance);
        // A pulse lasts 0.25 s, so its bright middle is 0.125 s after the dark point at 8.25 s. At
        // 60 frames a second that is frame 502.5, between two frames, hence the wider tolerance.
        runTo(8.375f - 1.0f / 60);
        ExpectGlow(player.body, sprint, "at 8.375 s", FrameTolerance);
        // Switched off, it stays off on every part.
        player.body.DeactivateSpeedBoostEffect();
        // The extra frames give a blink that was still running the chance to light the parts
        // again, which an immediate check would miss.
        app.Step(3);
        ExpectGlow(player.body, Colors::Black, "after the sprint");
        EXPECT_EQ(player.body.TailPart()->TailMeshRenderer().Material().emission, Colors::Black);
        GameDataManager::RainbowBallBoostIsActive = false;
    });
}

TEST(BodyControllerLooks, LostLifeBlinksThreeTimesInASecond) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
        app.Step(1);
        const Color sprint = SkinOf(SkinType::Snake).SpeedBoostEmissionColor();
        // The effect is a coroutine, so it only advances while the app steps, and it runs on the
        // snake itself.
        player.body.StartRoutine(player.body.ShowEffectForImmortalBonus());
        // sin(3 pi t) peaks at t = 1/6.
        app.Step(9);
        // The size of that sine peaks at 1/6, 1/2 and 5/6 s, the three blinks. The frame count
        // matters: a frame's error at 60 a second gives sin(3 pi * 0.15), about 0.988, not 1.
        ExpectGlow(player.body, sprint, "at the first peak");
        app.Run(1);
        ExpectGlow(player.body, Colors::Black, "after the blink");
    });
}

TEST(BodyControllerLooks, LeaderAboveLevelFiveWearsTheCrown) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
        app.Step(1);
        // The crown is part of the snake from the start and is hidden by a scale of zero, so it
        // can be looked up once and watched throughout.
        SceneObject& crown = *player.body.Object().Find("Crown");
        EXPECT_EQ(crown.LocalScale(), Vector3(0));
        player.record->Leader = true;
        Feed(player.body, 24);
        ASSERT_EQ(player.body.Level(), 5);
        // This waits longer than the 0.35 s in which the crown appears below, so its absence is
        // not just a delay. The leader is still at level 5, and the next food tips it over.
        app.Run(0.5f);
        EXPECT_FALSE(player.body.CrownActivated());
        EXPECT_EQ(crown.LocalScale(), Vector3(0));
        Feed(player.body, 1);
        app.Run(0.35f);
        EXPECT_TRUE(player.body.CrownActivated());
        EXPECT_EQ(crown.LocalScale(), Vector3(1));
        // It bobs within 0.3 units above its place.
        const float bob = crown.Find("Model")->LocalPosition().y;
        EXPECT_GE(bob, 0);
        EXPECT_LE(bob, 0.3f);
        player.record->Leader = false;
        app.Run(0.35f);
        EXPECT_FALSE(player.body.CrownActivated());
        EXPECT_EQ(crown.LocalScale(), Vector3(0));
        // A dead player's hidden head hides it too.
        player.record->Leader = true;
        app.Run(0.35f);
        ASSERT_TRUE(player.body.CrownActivated());
        // The record still says leader, so only the deactivation can take the crown away.
        player.body.DeactivateSnake();
        app.Run(0.35f);
        EXPECT_FALSE(player.body.CrownActivated());
    });
}

} // namespace
} // namespace Zorvek::Tests
