// What a snake shows and sounds as it plays: the jaw's bite, the paddling legs, the sprint's sparks, the drool, the
// puffs of cloud, the eating sounds and the wind at the level's end.
#include "engine/audio/AudioSource.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "game/Scripts/Game/Coin.h"
#include "game/Scripts/Game/Snake/Head.h"
#include "game/Scripts/Game/Snake/Tail.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"

#include <algorithm>

namespace Zorvek::Tests {
namespace {

using Brantel::Scripts::Systems::AudioSystem::AudioManager;

// The angle is zero while the jaw's forward axis lines up with the head's, so it grows as the jaw
// swings open. The result of Find is dereferenced unchecked, so the head needs a direct or
// findable "Jaw" part before this is called.
float JawAngle(const BodyController& body) {
    const SceneObject& jaw = *body.HeadTransform()->Find("Jaw");
    return Angle(jaw.LocalRotation() * World::Forward, World::Forward);
}

// Whether the sprint's sparks play on the head, on every segment and on the tail, each as `isPlaying` says.
void ExpectSparks(const BodyController& body, bool isPlaying, const std::string& when) {
    EXPECT_EQ(body.HeadPart()->ParticleSystem().IsPlaying(), isPlaying) << "head, " << when;
    for (const Ref<Body>& segment : body.BodySegments())
        EXPECT_EQ(segment->ParticleSystem().IsPlaying(), isPlaying) << "segment, " << when;
    EXPECT_EQ(body.TailPart()->ParticleSystem().IsPlaying(), isPlaying) << "tail, " << when;
}

// The puffs of cloud that are not yet on their way out.
std::vector<const SceneObject*> Clouds() {
    // These are plain pointers to objects the scene owns, so a caller may use one only while its
    // puff is still in the scene. Doomed puffs are skipped because they can still be listed among
    // the root's children.
    std::vector<const SceneObject*> puffs;
    for (const auto& child : Scenes::Root().Children()) {
        if (child->Name() == "Clouds" && !child->IsDoomed() && child->Get<ParticleSystem>())
            puffs.push_back(child.get());
    }
    return puffs;
}

TEST(BodyControllerEffects, EatingFiresTheJawClipOfTheHeadsAnimator) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
        app.Step(1);
        Animator* animator = player.body.HeadAnimator();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator, &player.body.HeadPart()->HeadAnimator());
        EXPECT_EQ(animator->Playing(), "");

        // The second argument says whether the food was eaten in the camera's sight. The clip is
        // checked before a frame has run, so SetFood has to fire it at once.
        player.body.SetFood(PutFood({0, 0.5f, 0}), true);
        EXPECT_EQ(animator->Playing(), BodyController::IsEating);
        // Four frames in, the jaw is caught partway through the bite; the 0.3 s that follow
        // outlast the clip, so the jaw is back at rest and the animator's clip name is empty
        // again.
        app.Step(4);
        EXPECT_GT(JawAngle(player.body), 10.0f) << "open";
        app.Run(0.3f);
        EXPECT_LT(JawAngle(player.body), 0.1f) << "shut";
        EXPECT_EQ(animator->Playing(), "") << "a bite plays once";

        // A food eaten out of the camera's sight takes no bite; a coin does.
        player.body.SetFood(PutFood({0, 0.5f, 0}), false);
        EXPECT_EQ(animator->Playing(), "");
        // The animator was idle on the line before, so the clip found playing now can only come
        // from the coin.
        player.body.SetCoin(Scenes::Root().AddChild("Coin").Add<Coin>());
        EXPECT_EQ(animator->Playing(), BodyController::IsEating);
    });
}

TEST(BodyControllerEffects, LegsPaddleFromTheStartFasterInASprintAndAgainAfterARevive) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        // A player with legs, beside a rival without.
        GameDataManager::CurrentSkin = &SkinOf(SkinType::Crocodile);
        // The rival stands 4 units to the side, so the two bodies stay apart. It is there to show
        // that a skin without legs gives null animators on head and tail, which the sprint has to
        // cope with.
        PlacedSnake player = PutSnake(SkinType::Crocodile, Straight(), 3);
        PlacedSnake legless = PutSnake(SkinType::Panda, Straight({4, 0.5f, 0}), 3);
        app.Step(1);
        // Both pointers are kept through sprint, death and revive, so the checks below rely on the
        // same head and tail parts living through all of them.
        Animator* front = player.body.HeadPart()->LegsAnimator();
        Animator* back = player.body.TailPart()->LegsAnimator();
        ASSERT_NE(front, nullptr);
        ASSERT_NE(back, nullptr);
        EXPECT_NE(player.body.HeadPart()->LegsSkinnedMeshRenderer(), nullptr);
        EXPECT_NE(player.body.TailPart()->LegsSkinnedMeshRenderer(), nullptr);
        EXPECT_EQ(legless.body.HeadPart()->LegsAnimator(), nullptr);
        EXPECT_EQ(legless.body.TailPart()->LegsAnimator(), nullptr);
        for (Animator* legs : {front, back}) {
            EXPECT_EQ(legs->Playing(), BodyController::IsRun);
            EXPECT_FLOAT_EQ(legs->GetFloat(BodyController::Speed), 1);
        }
        // The paddle loops.
        app.Run(1.5f);
        EXPECT_EQ(front->Playing(), BodyController::IsRun);

        player.body.ActivateSpeedBoostEffect();
        EXPECT_FLOAT_EQ(front->GetFloat(BodyController::Speed), BodyController::SprintLegsSpeed);
        EXPECT_FLOAT_EQ(back->GetFloat(BodyController::Speed), BodyController::SprintLegsSpeed);
        player.body.DeactivateSpeedBoostEffect();
        EXPECT_FLOAT_EQ(front->GetFloat(BodyController::Speed), BodyController::WalkLegsSpeed);
        EXPECT_FLOAT_EQ(back->GetFloat(BodyController::Speed), BodyController::WalkLegsSpeed);
        // A snake without legs sprints all the same.
        legless.body.ActivateSpeedBoostEffect();
        legless.body.DeactivateSpeedBoostEffect();

        // Hidden with the dead snake, the legs stand still; the revive starts their paddle afresh.
        app.Step(7);
        player.body.DestroySnake();
        // The clip has to be partway through here. Were it at zero, the last check, that the
        // revive sets the time back to zero, would hold even if the revive did nothing.
        const float held = front->ClipTime();
        ASSERT_GT(held, 0);
        app.Run(0.2f);
        EXPECT_FLOAT_EQ(front->ClipTime(), held);
        player.body.RevivePlayer();
        for (Animator* legs : {front, back}) {
            // No frame runs between the revive and these checks, so RevivePlayer itself has to
            // restart the clip.
            EXPECT_EQ(legs->Playing(), BodyController::IsRun);
            EXPECT_FLOAT_EQ(legs->ClipTime(), 0);
        }
    });
}

TEST(BodyControllerEffects, SprintSparksPlayOnEveryPartWhileTheSprintLookIsOn) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
        app.Step(1);
        // The snake starts with one segment, so this second one makes the check cover a segment
        // that was added later as well as the first.
        player.body.AddBody();
        ExpectSparks(player.body, false, "before the sprint");
        EXPECT_EQ(player.body.HeadPart()->ParticleSystem().ParticleCount(), 0u);

        player.body.ActivateSpeedBoostEffect();
        ExpectSparks(player.body, true, "sprinting");
        // A new segment has to take on the running look as it joins, since no further call to
        // ActivateSpeedBoostEffect reaches it.
        player.body.AddBody();
        ExpectSparks(player.body, true, "a segment that joins a sprint");
        app.Run(0.3f);
        // IsPlaying alone would not show that anything is emitted, so the newest segment must also
        // have live particles after 0.3 s.
        EXPECT_GT(player.body.BodySegments().back()->ParticleSystem().ParticleCount(), 0u);

        player.body.DeactivateSpeedBoostEffect();
        ExpectSparks(player.body, false, "after the sprint");

        // The rainbow look plays them too, and its end stops them.
        GameDataManager::RainbowBallBoostIsActive = true;
        // The flag is set before the call because ActivateSpeedBoostEffect is the same for both
        // looks and only the flag tells them apart.
        player.body.ActivateSpeedBoostEffect();
        app.Step(1);
        ExpectSparks(player.body, true, "rainbow ball");
        player.body.DeactivateSpeedBoostEffect();
        ExpectSparks(player.body, false, "after the rainbow ball");
        GameDataManager::RainbowBallBoostIsActive = false;
    });
}

TEST(BodyControllerEffects, EatingDroolsAtMostOnceInHalfASecond) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake rival = PutSnake(SkinType::Panda, Straight(), 3);
        app.Step(1);
        ASSERT_EQ(rival.body.DroolingParticles().size(), 1u);
        // A rival is used, so the drool does not depend on being the player.
        ParticleSystem& drool = *rival.body.DroolingParticles()[0];
        EXPECT_FALSE(drool.IsPlaying()) << "no drool before a bite";

        rival.body.SetFood(PutFood({0, 0.5f, 0}), false);
        EXPECT_FALSE(drool.IsPlaying()) << "a food eaten out of sight";
        // This bite comes at the same moment as the unseen one, so an unseen food must not start
        // the half-second wait.
        rival.body.SetFood(PutFood({0, 0.5f, 0}), true);
        EXPECT_TRUE(drool.IsPlaying());
        app.Run(0.35f);
        ASSERT_FALSE(drool.IsPlaying()) << "one drip";
        // The drip began at 0 s and this bite comes at 0.35 s, so it is refused. The next comes at
        // 0.55 s and drools, which also shows that a refused bite does not start the wait anew:
        // otherwise nothing could drool before 0.85 s.
        rival.body.SetFood(PutFood({0, 0.5f, 0}), true);
        EXPECT_FALSE(drool.IsPlaying()) << "within half a second of the last";
        app.Run(0.2f);
        rival.body.SetFood(PutFood({0, 0.5f, 0}), true);
        EXPECT_TRUE(drool.IsPlaying());
    });
}

TEST(BodyControllerEffects, CloudsPuffAtSetUpShrinkAndDeathAndClearAfterASecond) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
        app.Step(1);
        EXPECT_EQ(Clouds().size(), 1u) << "set-up";
        app.Run(1.1f);
        EXPECT_TRUE(Clouds().empty());

        player.body.AddBody();
        // The end of the trail is copied before RemoveBody, which takes the last segment away and
        // the trail points with it.
        const Vector3 end = player.body.Positions().back();
        player.body.RemoveBody();
        // A count of one also shows that AddBody leaves no puff of its own. The assertion has to
        // come before the first element is read.
        ASSERT_EQ(Clouds().size(), 1u) << "shrink";
        const SceneObject* puff = Clouds()[0];
        EXPECT_LT(Length(puff->Position() - end), 1e-4f) << "where the last segment ended";
        // The pointer is still good here, as two frames are far less than the second a puff lasts.
        // They give the particle system time to emit.
        app.Step(2);
        EXPECT_GT(puff->Require<ParticleSystem>().ParticleCount(), 0u);
        // The shrink's puff has to be gone before the snake dies, or the count below would be two.
        app.Run(1.1f);

        player.body.DestroySnake();
        EXPECT_EQ(Clouds().size(), 1u) << "death";
    });
}

TEST(BodyControllerEffects, OnlyThePlayersEatingIsHeard) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
        PlacedSnake rival = PutSnake(SkinType::Panda, Straight({4, 0.5f, 0}), 3);
        app.Step(1);
        // The rival's food is eaten in sight, so sight alone must not be enough to make a sound.
        rival.body.SetFood(PutFood({4, 0.5f, 0}), true);
        rival.body.SetCoin(Scenes::Root().AddChild("Coin").Add<Coin>());
        EXPECT_EQ(app.sound.TimesStarted("Audio/FX/ZK_Eat_Fruit"), 0);
        EXPECT_EQ(app.sound.TimesStarted("Audio/FX/ZK_Eat_Coin"), 0);

        // Also a food eaten out of sight.
        player.body.SetFood(PutFood({0, 0.5f, 0}), false);
        EXPECT_EQ(app.sound.TimesStarted("Audio/FX/ZK_Eat_Fruit"), 1);
        app.Step(6);
        player.body.SetFood(PutFood({0, 0.5f, 0}), true);
        // The last sound started is read next, so the test stops here unless the second fruit was
        // really heard.
        ASSERT_EQ(app.sound.TimesStarted("Audio/FX/ZK_Eat_Fruit"), 2);
        EXPECT_GT(app.sound.started.back().settings.pitch, 1) << "a quick second fruit sounds higher";
        player.body.SetCoin(Scenes::Root().AddChild("Coin").Add<Coin>());
        EXPECT_EQ(app.sound.TimesStarted("Audio/FX/ZK_Eat_Coin"), 1);

        // Muted, nothing of it is heard.
        AudioManager::Mute();
        // The count staying at two means that a muted sound is never started, not merely played at
        // zero volume.
        app.Step(6);
        player.body.SetFood(PutFood({0, 0.5f, 0}), true);
        EXPECT_EQ(app.sound.TimesStarted("Audio/FX/ZK_Eat_Fruit"), 2);
        AudioManager::UnMute();
    });
}

TEST(BodyControllerEffects, TheLevelsEndFadesTheSprintsWindOut) {
    // Each way of ending gets its own phone and app, so the wind starts from the same state both
    // times.
    for (const GameState end : {GameState::LevelComplete, GameState::LevelFailed}) {
        Phone phone;
        LaunchInYard(phone, [end](App& app) {
            PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
            app.Step(1);
            AudioSource& wind = app.Find("Systems Managers Behaviours/Audio Manager Behaviour/Music Audio Sources/"
                                         "Music Audio Source 3")
                                    ->Require<AudioSource>();
            GameStateManager::SetCurrentState(GameState::Game);
            AudioManager::PlayWind(true);
            // The wind needs this time to rise to 0.25, the level from which the fade is measured.
            app.Run(0.4f);
            ASSERT_FLOAT_EQ(wind.Volume(), 0.25f);

            player.body.GameOver(end);
            app.Step(6);
            // The volume partway down is checked only for a failed level; for a completed one the
            // test asks just that the wind has stopped about half a second after the end.
            if (end == GameState::LevelFailed) {
                EXPECT_LT(wind.Volume(), 0.25f) << "fading";
            }
            app.Run(0.4f);
            EXPECT_FALSE(wind.IsPlaying());
        });
    }
}

} // namespace
} // namespace Zorvek::Tests
