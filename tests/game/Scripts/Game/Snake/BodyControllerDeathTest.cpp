/*
 * Kills snakes and checks what is left of them at once, after the delays, and when they come back.
 * A rival scatters its food and announces its death through ReviveSnakeEvent, whose listener may
 * place and rebuild it before DestroySnake returns. A dead player keeps its food for a revive, and
 * GameOver then reports the result through LoadLocationProgressEvent. Spending a life instead
 * shrinks the player on the spot. Most checks come straight after the call with no frame in
 * between, so they also pin down which changes must be immediate.
 */
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Events/LoadLocationProgressEvent.h"
#include "game/Scripts/Game/Events/ReviveSnakeEvent.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"

namespace Zorvek::Tests {
namespace {

using Events::LoadLocationProgressEvent;
using Events::ReviveSnakeEvent;

// Returns a copy, because the body's own list changes when it dies. The Refs in the copy then show
// when each old segment is really destroyed.
std::vector<Ref<Body>> SegmentsOf(const BodyController& body) {
    return body.BodySegments();
}

TEST(BodyControllerDeath, RivalDropsItsFoodAndIsWholeAgainElsewhereBeforeTheDeathReturns) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        // What level set-up does with a dead rival: a new place, and the body rebuilt there.
        const Vector3 respawn(8, 0.5f, 8);
        PlacedSnake rival = PutSnake(SkinType::Panda, Straight(), 3);
        // The position must be set before the reload, because the rebuilt trail starts from where
        // the snake stands. Path and distance travelled are reset along with it, or the steering
        // would go on along the old route.
        PubSubManager::RegisterListener<ReviveSnakeEvent>([respawn, &rival](const ReviveSnakeEvent& message) {
            message.Transform->SetPosition(respawn);
            rival.steering.path = Straight(respawn);
            rival.steering.travelled = 0;
            message.Transform->Require<BodyController>().ReloadSnakeSettings();
        });
        app.Step(1);
        // Twelve foods make level 1 + 12 / 5 = 3 and 1 + 12 / 7 = 2 segments.
        Feed(rival.body, 12);
        app.Run(1);
        ASSERT_EQ(rival.body.BodySegments().size(), 2u);
        ASSERT_EQ(rival.body.Level(), 3);
        // Copied before the death, which empties the body's list.
        const std::vector<Ref<Food>> held = rival.body.Foods();
        const std::vector<Ref<Body>> old = SegmentsOf(rival.body);

        rival.body.DestroySnake();

        EXPECT_EQ(rival.body.Level(), 1);
        EXPECT_EQ(rival.record->Level, 1);
        EXPECT_EQ(rival.body.Object().Find("Percent Panel")->Require<WorldLabel>().Text(), "Lv1\nMochi");
        EXPECT_TRUE(rival.body.Foods().empty());
        EXPECT_EQ(rival.body.FoodsForBody(), 0);
        EXPECT_EQ(rival.body.BodySegments().size(), 1u);
        EXPECT_EQ(rival.body.Bones().size(), 5u);
        EXPECT_EQ(rival.body.Positions().size(), 5u);
        // The listener has already run by now, so the first trail point is the new place and not
        // the spot where the rival died.
        EXPECT_EQ(rival.body.Positions().front(), respawn);
        EXPECT_TRUE(rival.body.HeadTransform()->IsShown());
        EXPECT_TRUE(rival.body.TailTransform()->IsShown());
        EXPECT_EQ(rival.body.TailTransform()->Position(), respawn);
        for (const Ref<Food>& food : held) {
            EXPECT_TRUE(food->Object().IsShown());
            EXPECT_TRUE(food->FoodCollider()->IsEnabled()) << "scattered food is free to eat";
            // Measured around the place of death. The respawn point is more than 9 units from
            // there, so food scattered after the move would fail this check.
            EXPECT_LT(Distance(Flattened(food->Object().Position()), Vector3(0, 0, 3)), 4.0f);
        }
        // The old segments vanish at once and leave one every 0.1 s, the last one first.
        for (const Ref<Body>& segment : old)
            EXPECT_FALSE(segment->Object().IsShown());
        app.Run(0.1f);
        EXPECT_TRUE(old[0]);
        EXPECT_FALSE(old[1]);
        app.Run(0.1f);
        EXPECT_FALSE(old[0]);
        // The trail goes on from the new place.
        app.Run(1);
        // Bone 4 is the last one of the single segment, so the trail has moved the whole segment
        // forward.
        EXPECT_GT(rival.body.Bones()[4]->Position().z, respawn.z);
    });
}

TEST(BodyControllerDeath, PlayerDiesFailsTheLevelASecondLaterAndIsRevivedAsItWas) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        std::vector<LocationProgress> results;
        PubSubManager::RegisterListener<LoadLocationProgressEvent>(
            [&results](const LoadLocationProgressEvent& message) { results.push_back(message.LocationProgress); });
        // The result counts fruits in the order of the island's list, so feeding its first type
        // makes FoodsCount[0] the number to check.
        const FoodType listed =
            GameDataManager::Locations[GameDataManager::CurrentLocationIndex].FoodsSettingsForLocation()[0].FoodType();
        PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
        app.Step(1);
        // Twenty foods make level 1 + 20 / 5 = 5 and 1 + 20 / 7 = 3 segments.
        Feed(player.body, 20, listed);
        app.Run(0.5f);
        ASSERT_EQ(player.body.BodySegments().size(), 3u);
        ASSERT_EQ(player.body.Level(), 5);
        const std::vector<Ref<Body>> old = SegmentsOf(player.body);

        player.body.DestroySnake();
        player.body.GameOver(GameState::LevelFailed);

        EXPECT_FALSE(player.body.HeadTransform()->IsShown());
        EXPECT_FALSE(player.body.TailTransform()->IsShown());
        EXPECT_FALSE(player.body.Object().Find("Head Trigger")->IsShown());
        EXPECT_FALSE(player.body.Object().Find("Food Trigger")->IsShown());
        EXPECT_FALSE(player.body.Object().Find("Percent Panel")->IsShown());
        EXPECT_TRUE(player.body.Bones().empty());
        EXPECT_TRUE(player.body.Positions().empty());
        // Unlike a rival's food, the player's stays in the list, because a revive gives back the
        // snake as it was.
        EXPECT_EQ(player.body.Foods().size(), 20u);
        for (const Ref<Food>& food : player.body.Foods()) {
            EXPECT_TRUE(food->Object().IsShown());
            EXPECT_FALSE(food->FoodCollider()->IsEnabled()) << "nobody may eat a dead player's food";
        }
        for (const Ref<Body>& segment : old)
            EXPECT_FALSE(segment->Object().IsShown());

        // 0.9 s and then 0.15 s more put the two checks on either side of the one-second delay.
        app.Run(0.9f);
        EXPECT_TRUE(results.empty());
        EXPECT_NE(GameStateManager::CurrentState(), GameState::LevelFailed);
        app.Run(0.15f);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].FoodsCount[0], 20);
        EXPECT_EQ(results[0].Level, 5);
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelFailed);
        EXPECT_EQ(Time::Scale(), 0);
        // A clock that runs out now changes nothing.
        player.body.GameOver(GameState::LevelComplete);
        EXPECT_EQ(results.size(), 1u);

        // The revive ad was watched.
        Time::SetScale(1);
        // A failed level has stopped time, so the scale is set back to 1 first; otherwise the
        // trail could not run below.
        player.body.RevivePlayer();
        EXPECT_EQ(player.body.BodySegments().size(), 3u);
        // Three segments of five bones each make 15, and the rebuilt trail has 1 + 4 * 3 = 13
        // points.
        EXPECT_EQ(player.body.Bones().size(), 15u);
        EXPECT_EQ(player.body.Positions().size(), 13u);
        EXPECT_EQ(player.body.Level(), 5);
        EXPECT_EQ(player.record->Level, 5);
        EXPECT_TRUE(player.body.HeadTransform()->IsShown());
        EXPECT_TRUE(player.body.Object().Find("Head Trigger")->IsShown());
        for (const Ref<Food>& food : player.body.Foods()) {
            // The food goes back to being hidden, and its colliders, switched off at death, are on
            // again so that it can be eaten once it is dropped.
            EXPECT_FALSE(food->Object().IsShown());
            EXPECT_TRUE(food->FoodCollider()->IsEnabled());
        }
        const Vector3 before = player.body.Bones()[4]->Position();
        app.Run(0.5f);
        EXPECT_GT(player.body.Bones()[4]->Position().z, before.z) << "the trail runs again";
        // After a revive the level's end counts again.
        player.body.GameOver(GameState::LevelComplete);
        // No frame has run since GameOver, so a completed level is reported at once, without the
        // second that a failure takes.
        ASSERT_EQ(results.size(), 2u);
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
        EXPECT_EQ(Time::Scale(), 0);
        // The time scale is global and would stay at 0 for whatever runs next.
        Time::SetScale(1);
    });
}

TEST(BodyControllerDeath, LostLifeKeepsThePlaceAndTheFirstSegmentAndDropsEverythingElse) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
        app.Step(1);
        // Fifteen foods make 1 + 15 / 7 = 3 segments, which leaves two to lose.
        Feed(player.body, 15);
        app.Run(1);
        const std::vector<Ref<Body>> old = SegmentsOf(player.body);
        ASSERT_EQ(old.size(), 3u);
        const std::vector<Ref<Food>> held = player.body.Foods();
        const Vector3 place = player.body.Object().Position();

        player.body.UseImmortalBonus();

        EXPECT_EQ(player.body.Level(), 1);
        EXPECT_EQ(player.record->Level, 1);
        EXPECT_TRUE(player.body.Foods().empty());
        EXPECT_EQ(player.body.FoodsForBody(), 0);
        ASSERT_EQ(player.body.BodySegments().size(), 1u);
        // This is the very same segment as before and not a new one. The snake is cut down in
        // place, without the rebuild that a rival goes through.
        EXPECT_EQ(player.body.BodySegments()[0], old[0]);
        EXPECT_EQ(player.body.Bones().size(), 5u);
        // The root's point and one for each bone of the first segment.
        EXPECT_EQ(player.body.Positions().size(), 6u);
        EXPECT_EQ(player.body.Object().Position(), place);
        EXPECT_TRUE(old[0]->Object().IsShown());
        EXPECT_FALSE(old[1]->Object().IsShown());
        EXPECT_FALSE(old[2]->Object().IsShown());
        for (const Ref<Food>& food : held) {
            EXPECT_TRUE(food->Object().IsShown());
            EXPECT_TRUE(food->FoodCollider()->IsEnabled());
        }
        // It plays on.
        app.Run(1);
        // The remaining segment has to pass the place where the life was spent, which shows that
        // its trail still leads it.
        EXPECT_GT(player.body.Bones()[4]->Position().z, place.z);
        EXPECT_FALSE(old[1]);
        EXPECT_FALSE(old[2]);
    });
}

TEST(BodyControllerDeath, RivalThatNobodyPlacesAgainWaitsWithoutATrail) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake rival = PutSnake(SkinType::Panda, Straight(), 3);
        app.Step(1);
        Feed(rival.body, 7);
        // No listener answers ReviveSnakeEvent in this test, so nothing rebuilds the rival and it
        // stays without bones or trail.
        rival.body.DestroySnake();
        EXPECT_TRUE(rival.body.Positions().empty());
        EXPECT_FALSE(rival.body.HeadTransform()->IsShown());
        app.Run(0.5f);
        EXPECT_TRUE(rival.body.Bones().empty());
        // Placed again later, it runs on.
        rival.body.ReloadSnakeSettings();
        // The reload alone is enough to bring the rival back: the trail again has the 1 + 4 = 5
        // points of a single segment.
        app.Run(0.5f);
        EXPECT_EQ(rival.body.Positions().size(), 5u);
        // The trail keeps up with the root again.
        EXPECT_LE(Distance(rival.body.Positions().front(), rival.body.Object().Position()),
                  BodyController::maxDistance + 1e-4f);
    });
}

TEST(BodyControllerDeath, DeathMakesFoodsInFlightGiveUp) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake rival = PutSnake(SkinType::Panda, Straight(), 3);
        app.Step(1);
        // Rebuilds the rival on the spot, so that it can die a second time below.
        PubSubManager::RegisterListener<ReviveSnakeEvent>([](const ReviveSnakeEvent& message) {
            message.Transform->Require<BodyController>().ReloadSnakeSettings();
        });
        int gaveUp = 0;
        // Stands in for two foods on their way to the mouth. The handlers run once and are then
        // dropped, so a later death does not reach foods that have already given up.
        rival.body.deactivateFoods.Add([&gaveUp] { ++gaveUp; });
        rival.body.deactivateFoods.Add([&gaveUp] { ++gaveUp; });
        rival.body.DestroySnake();
        EXPECT_EQ(gaveUp, 2);
        rival.body.DestroySnake();
        EXPECT_EQ(gaveUp, 2) << "the handlers are cleared";
    });
}

} // namespace
} // namespace Zorvek::Tests
