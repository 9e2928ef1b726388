/*
 * These tests let the player's snake run along z through a yard and check what its contacts do:
 * rivals cost lives, balls and boosts change its head, speed and steering, and its own body counts
 * for a challenge. Challenge resources are replaced on the phone before launch, and the game's
 * globals for boosts are set before the player is placed. Small helpers place rivals and pickups,
 * and a recorder collects the published events in the order they come. Tests that end the level
 * put the time scale back to 1 as their last act.
 */
#include "content/Layers.h"
#include "engine/models/Models.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Events/LoadLocationProgressEvent.h"
#include "game/Scripts/Game/Events/ResetCameraEvent.h"
#include "game/Scripts/Game/Events/RevivePlayerEvent.h"
#include "game/Scripts/Game/Events/SaveLocationProgressEvent.h"
#include "game/Scripts/Game/Events/UpdateLifeInUIEvent.h"
#include "game/Scripts/Game/Events/UseBoostEvent.h"
#include "game/Scripts/Game/InitializationManager.h"
#include "game/Scripts/Game/Snake/PlayerController.h"
#include "game/Scripts/Game/Special_Boosts/CoinsBoost.h"
#include "game/Scripts/Game/Special_Boosts/RainbowBallBoost.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"

namespace Zorvek::Tests {
namespace {

using namespace Events;
using Challenges_System::ChallengeManager;
namespace Tags = Brantel::Scripts::Utilities::Tags;

// The phone's only daily challenge is of this kind, with a target of ten.
void UseChallenge(Phone& phone, std::string_view type) {
    phone.RemoveResource("Challenges Settings");
    // The doubled braces are fmt escapes for the single braces of the JSON. The type goes in
    // twice, as the kind of the challenge and as the end of its icon's path, and the equal from
    // and to leave one possible target.
    phone.ReplaceResource("Challenges Settings/C00.json",
                          fmt::format(R"({{"challengeType": "{}", "description": "Do it", "actionsAmountFrom": 10,
        "actionsAmountTo": 10, "rewardCoins": 150, "previewIcon": "UI/Challenges/{}"}})",
                                      type, type));
}

// A rival lying still, its whole body gathered round `at`, facing across the player's way.
PlacedSnake PutRival(Vector3 at, SkinType skin) {
    // The path turns a distance into a point along x: for `at` = {0, 0.5, 3}, distance 1 gives {1,
    // 0.5, 3}. That is square to a player coming along z.
    return PutSnake(skin, [at](float distance) { return at + World::Right * distance; });
}

// A special boost pickup as the content makes one: a trigger on its layer with its tag.
SceneObject& PutPickup(Vector3 at, const char* tag) {
    SceneObject& pickup = Scenes::Root().AddChild(tag, at);
    pickup.SetLayer(Content::Layers::SpecialBoost).SetTag(tag);
    // A trigger reports the contact without stopping the snake. No behaviour is added here; the
    // caller adds it, and one test leaves it out on purpose.
    pickup.Add<SphereCollider>(ColliderKind::Trigger, 0.5f);
    return pickup;
}

// The ball and its glow have to exist first, because the behaviour gets both through its settings.
// No test here looks at the colours, so two whites will do.
SceneObject& PutRainbowBall(Vector3 at) {
    SceneObject& ball = PutPickup(at, Tags::RainbowBallBoost);
    MeshRenderer& glow = Models::Attach(ball.AddChild("Glow"), "Models/Pickups/Rainbow Glow");
    ball.Add<Special_Boosts::RainbowBallBoost>(Special_Boosts::RainbowBallBoost::Settings{
        .ball = ball, .glow = glow, .colors = {Colors::White, Colors::White}});
    return ball;
}

// Keeps what was published, oldest first, so a test can check order as well as number. The
// listeners capture `this`: build it before the events of interest, don't copy or move it, and
// keep it alive while events are published.
struct Heard {
    std::vector<std::string> lives;
    int cameraResets = 0;
    std::vector<bool> sprints;
    std::vector<LocationProgress> results;

    Heard() {
        // The life count travels as text, which is why the tests compare with "2", "1" and "0" and
        // not with numbers.
        PubSubManager::RegisterListener<UpdateLifeInUIEvent>(
            [this](const UpdateLifeInUIEvent& message) { lives.push_back(message.LifeCount); });
        PubSubManager::RegisterListener<ResetCameraEvent>([this] { ++cameraResets; });
        PubSubManager::RegisterListener<UseBoostEvent>(
            [this](const UseBoostEvent& message) { sprints.push_back(message.UseBoost); });
        PubSubManager::RegisterListener<LoadLocationProgressEvent>(
            [this](const LoadLocationProgressEvent& message) { results.push_back(message.LocationProgress); });
    }
};

// True when the swap of heads is complete: ghost collider shown and solid one hidden. Both shown
// or both hidden also gives false, so a false answer alone doesn't prove that the solid head is
// back.
bool HasGhostHead(const PlacedPlayer& player) {
    return player.Root().Find("Ghost Head Collider")->IsShown() && !player.Root().Find("Head Collider")->IsShown();
}

TEST(PlayerControllerContacts, BoostTakenBeforeTheLevelShapesTheSnake) {
    struct Case {
        BoostType boost;
        int lives;
        bool ghost;
        Vector3 mouthSize;
        Vector3 mouthCenter;
    };
    // The magnet's mouth is 3.5 deep round a centre at 2.25, so it reaches from 0.5 to 4 ahead of
    // the snake, and 2.5 to either side. The plain mouth, 1 deep round 0, ends at 0.5, just where
    // the magnet's begins.
    const Case cases[] = {
        {BoostType::None, 1, false, {1.2f, 1, 1}, {0, 0, 0}},
        {BoostType::Immortal, 3, false, {1.2f, 1, 1}, {0, 0, 0}},
        {BoostType::FruitMagnet, 1, false, {5, 1, 3.5f}, {0, 0, 2.25f}},
        {BoostType::GhostPower, 1, true, {1.2f, 1, 1}, {0, 0, 0}},
    };
    for (const Case& test : cases) {
        Phone phone;
        LaunchInYard(phone, [&test](App& app) {
            // The boost has to be in place before the player is put down, since lives, head, mask
            // and mouth are all checked after a single step.
            if (test.boost != BoostType::None)
                GameDataManager::CurrentBoost = &BoostOf(test.boost);
            PlacedPlayer player = PutPlayer();
            app.Step(1);
            const std::string boost = NameOf(test.boost);
            EXPECT_EQ(player.controller.LifeCount(), test.lives) << boost;
            EXPECT_EQ(HasGhostHead(player), test.ghost) << boost;
            const LayerMask walls{Content::Layers::Wall};
            // A ghost goes through obstacles, so they drop out of the layers it steers away from.
            // Walls stay in for both kinds of head.
            EXPECT_EQ(player.controller.AvoidanceMask(),
                      test.ghost ? walls : walls | LayerMask{Content::Layers::Obstacle})
                << boost;
            const auto& mouth = player.Root().Find("Food Trigger")->Require<BoxCollider>();
            EXPECT_EQ(mouth.Size(), test.mouthSize) << boost;
            EXPECT_EQ(mouth.Center(), test.mouthCenter) << boost;
        });
    }
}

TEST(PlayerControllerContacts, RivalsBodyEndsTheLevelOfASingleLifeASecondLater) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        Heard heard;
        PlacedPlayer player = PutPlayer();
        PlacedSnake rival = PutRival({0, 0.5f, 3}, SkinType::Panda);
        // The wait ends at the very step of the death, which makes the times below count from
        // there. A failed ASSERT leaves just this lambda, before checks that would mean nothing.
        ASSERT_TRUE(app.RunUntil([&] { return player.controller.IsDestroyed(); }, 3));
        EXPECT_EQ(player.controller.LifeCount(), 0);
        EXPECT_EQ(app.sound.TimesStarted("ZK_Death"), 1);
        EXPECT_TRUE(heard.lives.empty()) << "only the boost of three lives shows them";
        EXPECT_EQ(heard.cameraResets, 0);
        EXPECT_FALSE(player.body.HeadTransform()->IsShown());
        // The dead snake stands still.
        const Vector3 at = player.Root().Position();
        app.Run(0.9f);
        EXPECT_EQ(player.Root().Position(), at);
        // Together with the run of 0.2 s below, this brackets the delay: at 0.9 s after the death
        // nothing is published and the game still runs, at 1.1 s the result is out and the level
        // has failed.
        EXPECT_TRUE(heard.results.empty());
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
        app.Run(0.2f);
        EXPECT_EQ(heard.results.size(), 1u);
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelFailed);
        // The rival is untouched by the player's rules.
        EXPECT_EQ(rival.body.BodySegments().size(), 1u);
        // Puts the shared time scale back to 1, whatever the end of the level left it at.
        Time::SetScale(1);
    });
}

TEST(PlayerControllerContacts, ThreeLivesEachLostToARivalThenARevive) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        GameDataManager::CurrentBoost = &BoostOf(BoostType::Immortal);
        Heard heard;
        PlacedPlayer player = PutPlayer({0, 0.5f, -2});
        // The second rival lies within the second of invulnerability after the first.
        PlacedSnake first = PutRival({0, 0.5f, 3}, SkinType::Panda);
        // At the cruising speed of 4, the 1.5 units from the first rival take about 0.4 s, well
        // inside the second of invulnerability.
        PlacedSnake close = PutRival({0, 0.5f, 4.5f}, SkinType::Dragon);
        PlacedSnake second = PutRival({0, 0.5f, 9}, SkinType::Korgy);
        PlacedSnake third = PutRival({0, 0.5f, 15}, SkinType::Rhino);
        app.Step(1);
        // Seven foods make a segment, so 14 add two to the first one. Without them the checks
        // after the hit couldn't show that losing a life takes body, level and foods back to the
        // start.
        Feed(player.body, 14);
        ASSERT_EQ(player.body.BodySegments().size(), 3u);

        // Stops at the step of the hit, while the snake is still invulnerable and before the mouth
        // comes back.
        ASSERT_TRUE(app.RunUntil([&] { return player.controller.LifeCount() == 2; }, 3));
        EXPECT_EQ(heard.lives, (std::vector<std::string>{"2"}));
        EXPECT_EQ(heard.cameraResets, 1);
        EXPECT_TRUE(player.controller.IsImmortal());
        EXPECT_FALSE(player.Root().Find("Food Trigger")->IsShown()) << "nothing is eaten while invulnerable";
        EXPECT_EQ(player.body.BodySegments().size(), 1u);
        EXPECT_EQ(player.body.Level(), 1);
        EXPECT_TRUE(player.body.Foods().empty());

        // Past the close one without a loss; the second passes, and the snake may eat again.
        app.Run(1.05f);
        // In 1.05 s the snake makes about 4.2 units, enough to pass the close rival but not to
        // reach the one at 9.
        EXPECT_GT(player.Root().Position().z, 4.5f + 0.5f);
        EXPECT_EQ(player.controller.LifeCount(), 2);
        EXPECT_FALSE(player.controller.IsImmortal());
        EXPECT_TRUE(player.Root().Find("Food Trigger")->IsShown());

        ASSERT_TRUE(app.RunUntil([&] { return player.controller.IsDestroyed(); }, 5));
        EXPECT_EQ(heard.lives, (std::vector<std::string>{"2", "1", "0"}));
        // Two resets for three deaths: the camera goes back when a life is left to play on with,
        // and not on the last loss, though the death sound plays each time.
        EXPECT_EQ(heard.cameraResets, 2);
        EXPECT_EQ(app.sound.TimesStarted("ZK_Death"), 3);
        // Rules out that the last life went at the rival at 9; it was the one at 15.
        EXPECT_GT(player.Root().Position().z, 12);

        // A watched revive ad gives exactly one life back, and a second without harm.
        PubSubManager::Publish(RevivePlayerEvent{});
        // No step lies between the publish and these checks, so the revive must be complete when
        // Publish returns.
        EXPECT_EQ(heard.lives.back(), "1");
        EXPECT_EQ(player.controller.LifeCount(), 1);
        EXPECT_FALSE(player.controller.IsDestroyed());
        EXPECT_TRUE(player.controller.IsImmortal());
        EXPECT_TRUE(player.body.HeadTransform()->IsShown());
        const Vector3 revivedAt = player.Root().Position();
        app.Run(0.5f);
        // Half a second at speed 4 makes 2 units: the revived snake runs at its cruising speed
        // from the first step.
        EXPECT_NEAR(Distance(revivedAt, player.Root().Position()), 2, 1e-3f);
        // A second revive of a living snake changes nothing.
        const std::size_t segments = player.body.BodySegments().size();
        PubSubManager::Publish(RevivePlayerEvent{});
        EXPECT_EQ(player.controller.LifeCount(), 1);
        EXPECT_EQ(player.body.BodySegments().size(), segments);
        // The four entries are "2", "1", "0" and "1"; a fifth would mean that the second revive
        // had been acted on.
        EXPECT_EQ(heard.lives.size(), 4u);
        Time::SetScale(1);
    });
}

TEST(PlayerControllerContacts, RainbowBallSprintsThroughRivalsAndCountsForItsChallenge) {
    Phone phone;
    UseChallenge(phone, "ActivateSpecialBoost");
    LaunchInYard(phone, [](App& app) {
        ASSERT_EQ(ChallengeManager::CurrentChallenge()->ChallengeType(),
                  Challenges_System::ChallengeType::ActivateSpecialBoost);
        // The error has to be announced before the snake reaches the ball without a behaviour,
        // which logs it.
        app.ExpectError("Error?");
        InitializationManager::CurrentSpecialBoostTime = 2;
        // Set by hand, so that the end of the ball's effect can be seen to clear it.
        GameDataManager::SpecialBoostIsActive = true;
        Heard heard;
        PlacedPlayer player = PutPlayer({0, 0.5f, -10});
        // A ball that lacks its behaviour is heard and counted, but not taken.
        SceneObject& broken = PutPickup({0, 0.5f, -8}, Tags::RainbowBallBoost);
        // A Ref turns empty once its object is destroyed, which is how the test sees that a pickup
        // was taken. The broken ball stays, so a plain reference is enough for it.
        Ref<SceneObject> ball = PutRainbowBall({0, 0.5f, -5});
        Ref<SceneObject> coins = PutPickup({0, 0.5f, 0}, Tags::CoinsBoost);
        coins->Add<Special_Boosts::CoinsBoost>(Special_Boosts::CoinsBoost::Settings{.groundLayer = {}});
        PlacedSnake rival = PutRival({0, 0.5f, 3}, SkinType::Panda);
        // Two seconds at the sprint's 7 units a second carry the snake some 14 units from near z =
        // -5, to about 9. The first effect is thus long over when it gets here.
        Ref<SceneObject> secondBall = PutRainbowBall({0, 0.5f, 22});

        ASSERT_TRUE(app.RunUntil([&] { return app.TimesLogged("Error?") > 0; }, 2));
        // Two more steps give a wrongly taken ball the time to disappear before it is checked.
        app.Step(2);
        EXPECT_TRUE(broken.IsShown());
        EXPECT_FALSE(GameDataManager::RainbowBallBoostIsActive);
        EXPECT_FALSE(player.controller.SpecialBoostIsActive());
        EXPECT_EQ(app.sound.TimesStarted("ZK_Rainbow_Ball"), 1);
        EXPECT_EQ(player.controller.ChallengeCounter(), 1);

        ASSERT_TRUE(app.RunUntil([&] { return GameDataManager::RainbowBallBoostIsActive; }, 2));
        app.Step(1);
        EXPECT_FALSE(ball);
        EXPECT_TRUE(player.controller.SpecialBoostIsActive());
        EXPECT_TRUE(HasGhostHead(player));
        EXPECT_EQ(player.controller.AvoidanceMask(), LayerMask{Content::Layers::Wall});
        // No finger and nothing eaten, yet a sprint.
        EXPECT_TRUE(PlayerController::BoostIsActive);
        EXPECT_FLOAT_EQ(player.controller.MoveSpeed(), 7);
        EXPECT_EQ(heard.sprints, (std::vector<bool>{true}));

        // Through the coin shower and the rival's body without losing the only life.
        ASSERT_TRUE(app.RunUntil([&] { return player.Root().Position().z > 5; }, 2));
        // The ten units or so from the ball to z = 5 take about 1.4 s at speed 7, so the rival at
        // 3 is met while the effect of 2 s still lasts.
        EXPECT_FALSE(coins);
        // The broken ball, the good ball and the coin shower have each sounded once. The challenge
        // counter leaves out the coins and gets its third count from the second ball.
        EXPECT_EQ(app.sound.TimesStarted("ZK_Rainbow_Ball"), 3);
        EXPECT_EQ(player.controller.LifeCount(), 1);
        EXPECT_FALSE(player.controller.IsDestroyed());
        EXPECT_TRUE(GameDataManager::RainbowBallBoostIsActive);

        // The effect ends after its time: back to the cruise, the solid head and the full fan.
        ASSERT_TRUE(app.RunUntil([&] { return !GameDataManager::RainbowBallBoostIsActive; }, 3));
        EXPECT_FALSE(GameDataManager::SpecialBoostIsActive);
        EXPECT_FALSE(player.controller.SpecialBoostIsActive());
        EXPECT_FALSE(HasGhostHead(player));
        EXPECT_FLOAT_EQ(player.controller.MoveSpeed(), 4);
        EXPECT_EQ(heard.sprints, (std::vector<bool>{true, false}));
        app.Step(2);
        EXPECT_FALSE(PlayerController::BoostIsActive);

        ASSERT_TRUE(app.RunUntil([&] { return !secondBall; }, 5));
        EXPECT_EQ(player.controller.ChallengeCounter(), 3) << "the coin shower does not count";
        // The credit goes to the challenge when the scene ends.
        EXPECT_EQ(ChallengeManager::CurrentChallenge()->CurrentActionsAmount(), 0);
        app.LoadScene(0);
        EXPECT_EQ(ChallengeManager::CurrentChallenge()->CurrentActionsAmount(), 3);
    });
}

TEST(PlayerControllerContacts, GhostHeadStaysUntilTheSnakeIsOutOfTheObstacleItWasInWhenTheBallEnded) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        // Half a second at speed 7 is 3.5 units, which from the ball near 0.5 ends the effect
        // inside the rock, between 3 and 8.
        InitializationManager::CurrentSpecialBoostTime = 0.5f;
        PlacedPlayer player = PutPlayer({0, 0.5f, -1});
        PutRainbowBall({0, 0.5f, 0.5f});
        SceneObject& obstacle = Scenes::Root().AddChild("Rock", {0, 0.5f, 5.5f});
        obstacle.SetLayer(Content::Layers::Obstacle).SetTag(Tags::Obstacle);
        obstacle.Add<BoxCollider>(ColliderKind::Solid, Vector3(1, 1, 5));

        ASSERT_TRUE(app.RunUntil([&] { return GameDataManager::RainbowBallBoostIsActive; }, 1));
        ASSERT_TRUE(app.RunUntil([&] { return !GameDataManager::RainbowBallBoostIsActive; }, 1));
        // The effect is over, yet the ghost head stays on: a solid head put back here would be
        // stuck in a solid box.
        EXPECT_TRUE(player.controller.PlayerInCollider());
        EXPECT_TRUE(HasGhostHead(player));
        const float inside = player.Root().Position().z;
        // The head trigger reaches 0.9 ahead of the root, and the rock begins at 3.
        EXPECT_GT(inside, 2.1f);
        // Below 7 now and beyond 7 at the swap, so the ghost head was really kept for a stretch of
        // the way.
        EXPECT_LT(inside, 7);

        ASSERT_TRUE(app.RunUntil([&] { return !player.controller.PlayerInCollider(); }, 2));
        EXPECT_FALSE(HasGhostHead(player));
        EXPECT_GT(player.Root().Position().z, 7);
        EXPECT_NEAR(player.Root().Position().x, 0, 1e-3f) << "straight through, without turning aside";
    });
}

TEST(PlayerControllerContacts, PassThroughItsOwnBodyCountsOnceForItsChallenge) {
    Phone phone;
    UseChallenge(phone, "GoThroughYourself");
    LaunchInYard(phone, [](App& app) {
        PlacedPlayer player = PutPlayer({0, 0.5f, -6});
        app.Step(1);
        // Fifteen segments, twelve units, long enough for the head to come round and cross the body once.
        Feed(player.body, 105);
        // 105 foods at seven a segment make 15, and with the first one 16.
        ASSERT_EQ(player.body.BodySegments().size(), 16u);
        const Vector2 anchor{500, 800};
        // Lays a straight stretch along z before the finger goes down; this is the part of the
        // body that the head crosses later.
        app.Run(2);
        app.Press(anchor);
        // The touch needs a step of its own at the anchor, because the moves that follow are
        // directions measured from there.
        app.Step(1);
        // Right, then down the screen, then left across the way it came.
        app.MoveTo(anchor + Vector2(100, 0));
        app.Run(0.6f);
        app.MoveTo(anchor + Vector2(0, -100));
        app.Run(1);
        // Two turns without a crossing count nothing.
        EXPECT_EQ(player.controller.ChallengeCounter(), 0);
        app.MoveTo(anchor + Vector2(-100, 0));
        ASSERT_TRUE(app.RunUntil([&] { return player.controller.ThroughYourselfCounter() > 0; }, 2));
        // Inside several bones at once, and out again.
        ASSERT_TRUE(app.RunUntil([&] { return player.Root().Position().x < -2; }, 2));
        // The inner counter rises with the bones the head is in and is back at 0 once it has left
        // them all. The challenge gets one for the whole pass, however many bones were touched.
        EXPECT_EQ(player.controller.ThroughYourselfCounter(), 0);
        EXPECT_EQ(player.controller.ChallengeCounter(), 1);
        EXPECT_FALSE(player.controller.IsDestroyed()) << "its own body is no rival's";

        app.LoadScene(0);
        EXPECT_EQ(ChallengeManager::CurrentChallenge()->CurrentActionsAmount(), 1);
    });
}

TEST(PlayerControllerContacts, LeavingSavesAndPublishesTheResultWithinThePublishAndTheClockEndsTheLevelOnce) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        Heard heard;
        // Starts at -1, so that a listener never called can't be taken for one that found no
        // coins.
        int coinsSavedWhenHeard = -1;
        PubSubManager::RegisterListener<LoadLocationProgressEvent>(
            [&coinsSavedWhenHeard](const LoadLocationProgressEvent&) {
                // Reads the inventory at the moment of the publish. Had the coins been saved after
                // it, this would not yet show the 2 that the snake earned.
                coinsSavedWhenHeard = GameDataManager::SnakeInventory.CoinsCount;
            });
        PlacedPlayer player = PutPlayer();
        app.Step(1);
        Feed(player.body, 20);
        const LocationProgress expected = player.body.CalculateFoods();
        ASSERT_EQ(expected.CoinsCount, 2);

        PubSubManager::Publish(SaveLocationProgressEvent{});
        ASSERT_EQ(heard.results.size(), 1u);
        EXPECT_EQ(heard.results[0].FoodsCount, expected.FoodsCount);
        EXPECT_EQ(heard.results[0].CoinsCount, 2);
        EXPECT_EQ(heard.results[0].Level, expected.Level);
        EXPECT_EQ(coinsSavedWhenHeard, 2) << "saved before it was published";

        LevelScreen& screen = PutScreen();
        // Calls the clock's event by hand instead of running a whole level. The second call below
        // must add no result, since the level has already ended.
        screen.OnComplete();
        EXPECT_EQ(heard.results.size(), 2u);
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
        EXPECT_EQ(Time::Scale(), 0);
        screen.OnComplete();
        EXPECT_EQ(heard.results.size(), 2u);

        player.Root().Destroy();
        // Time stands still here, at scale 0, and one step is still enough for the snake to go and
        // take its handler off the screen's event.
        app.Step(1);
        EXPECT_TRUE(screen.OnComplete.IsEmpty());
        PubSubManager::Publish(SaveLocationProgressEvent{});
        EXPECT_EQ(heard.results.size(), 2u) << "a gone snake saves nothing";
        Time::SetScale(1);
    });
}

} // namespace
} // namespace Zorvek::Tests
