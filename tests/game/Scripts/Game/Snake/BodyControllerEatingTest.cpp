/*
 * Feeds snakes directly and checks how the body counts, grows, shrinks and pays for its sprint.
 * Food raises the level and a separate counter that adds a segment, while PutFood takes from both
 * and can remove the segment again. UseSpeedBoost calls for such drops at a steady pace until
 * nothing is left. On the bonus level coins take the place of food in the sprint and in the
 * result. The bonus flag and the current boost are global settings, so a test that changes them
 * sets them back at its end.
 */
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Coin.h"
#include "game/Scripts/Game/Events/MoveCameraAwayEvent.h"
#include "game/Scripts/Game/Level/DestroyManager.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"

namespace Zorvek::Tests {
namespace {

using Events::MoveCameraAwayEvent;

TEST(BodyControllerEating, FoodsRaiseTheLevelEveryFiveAndAddASegmentEverySeven) {
    struct Case {
        int foods;
        int level;
        int segments;
        int foodsForBody;
    };
    // The level is 1 + foods / 5 and the segments 1 + foods / 7, both rounded down, with the
    // remainder of the seven in foodsForBody. So 13 foods give level 3, 2 segments and 6 left
    // over, and the next one completes the third segment.
    const Case cases[] = {{4, 1, 1, 4}, {5, 2, 1, 5}, {7, 2, 2, 0}, {13, 3, 2, 6}, {14, 3, 3, 0}, {21, 5, 4, 0}};
    Phone phone;
    LaunchInYard(phone, [&](App& app) {
        for (const Case& expected : cases) {
            PlacedSnake snake = PutSnake(SkinType::Panda, Straight());
            app.Step(1);
            Feed(snake.body, expected.foods);
            EXPECT_EQ(snake.body.Level(), expected.level) << expected.foods << " foods";
            EXPECT_EQ(snake.record->Level, expected.level) << expected.foods << " foods";
            EXPECT_EQ(snake.body.BodySegments().size(), static_cast<std::size_t>(expected.segments))
                << expected.foods << " foods";
            EXPECT_EQ(snake.body.FoodsForBody(), expected.foodsForBody) << expected.foods << " foods";
            // One point for the root and four for each segment, so 4 segments make 17.
            EXPECT_EQ(snake.body.Positions().size(), 1 + 4u * expected.segments) << expected.foods << " foods";
            EXPECT_EQ(snake.body.Object().Find("Percent Panel")->Require<WorldLabel>().Text(),
                      fmt::format("Lv{}\nMochi", expected.level));
            // Eaten food is hidden and kept.
            for (const Ref<Food>& food : snake.body.Foods())
                EXPECT_FALSE(food->Object().IsShown());
            // Loads the scene anew, so that the next case starts without this snake and its food.
            app.LoadScene(0);
        }
    });
}

TEST(BodyControllerEating, PlayerGrowthAndShrinkMoveTheCamera) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        std::vector<bool> moves;
        // Registered before the snakes are placed, since placing the player already sends the
        // first event.
        PubSubManager::RegisterListener<MoveCameraAwayEvent>(
            [&moves](const MoveCameraAwayEvent& message) { moves.push_back(message.CanMoveAway); });
        PlacedSnake player = PutSnake(SkinType::Snake, Straight());
        PlacedSnake rival = PutSnake(SkinType::Panda, Straight({4, 0.5f, 0}));
        app.Step(1);
        Feed(rival.body, 7);
        // The rival has grown by a segment here and sent nothing, neither for that nor when it was
        // placed.
        EXPECT_EQ(moves, std::vector<bool>{true}) << "only the player's first segment moved the camera";
        Feed(player.body, 7);
        EXPECT_EQ(moves, (std::vector<bool>{true, true}));
        // Losing a segment sends false, the opposite direction to growing.
        player.body.RemoveBody();
        EXPECT_EQ(moves, (std::vector<bool>{true, true, false}));
    });
}

TEST(BodyControllerEating, SprintDropsAFoodEveryFifthOfASecondUntilNoneIsLeft) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake snake = PutSnake(SkinType::Snake, Straight());
        app.Step(1);
        // Two foods in a row give one buzz. The wait of 0.35 s below is just longer than the
        // pause, so the third food is felt again.
        Feed(snake.body, 2);
        // The player's eating buzzes at most once in 0.3 s.
        EXPECT_EQ(std::ranges::count(app.haptics.played, HapticPreset::LightImpact), 1);
        app.Run(0.35f);
        Feed(snake.body, 1);
        EXPECT_EQ(std::ranges::count(app.haptics.played, HapticPreset::LightImpact), 2);
        // A copy, because the sprint empties the body's own list.
        std::vector<Ref<Food>> held = snake.body.Foods();
        int frames = 0;
        std::vector<int> dropFrames;
        std::size_t lastCount = held.size();
        // Each call is one frame of sprinting and returns false once there is nothing left to
        // drop. The list is looked at right after the call, so dropFrames holds the number of the
        // call that made the drop.
        while (snake.body.UseSpeedBoost()) {
            ++frames;
            if (snake.body.Foods().size() != lastCount) {
                dropFrames.push_back(frames);
                lastCount = snake.body.Foods().size();
            }
            app.Step(1);
            // Ends the test if the sprint never runs out of food.
            ASSERT_LT(frames, 100);
        }
        // 0.2 s at 60 frames a second, the last food first.
        EXPECT_EQ(dropFrames, (std::vector<int>{12, 24, 36}));
        EXPECT_EQ(snake.body.Level(), 1);
        EXPECT_EQ(snake.body.FoodsForBody(), 0);
        // The snake runs straight along z, so the tail's height and sideways position now still
        // apply to foods that were dropped earlier. The z of the foods is not compared for that
        // reason.
        const Vector3 tail = snake.body.TailTransform()->Position();
        for (const Ref<Food>& food : held) {
            EXPECT_TRUE(food->Object().IsShown());
            EXPECT_NEAR(food->Object().Position().y, tail.y - 0.25f, 1e-4f);
            EXPECT_LE(std::abs(food->Object().Position().x - tail.x), 0.2f + 0.1f);
        }
        // Nothing left to drop changes nothing.
        EXPECT_FALSE(snake.body.UseSpeedBoost());
        EXPECT_EQ(snake.body.FoodsForBody(), 0);
    });
}

TEST(BodyControllerEating, SevenFoodsDroppedAfterSevenEatenUndoTheSegment) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake snake = PutSnake(SkinType::Snake, Straight());
        app.Step(1);
        Feed(snake.body, 7);
        ASSERT_EQ(snake.body.BodySegments().size(), 2u);
        const Ref<Body> second = snake.body.BodySegments().back();
        for (int drop = 0; drop < 6; ++drop)
            snake.body.PutFood();
        // The seventh food set the counter back to 0, so the drops take it below zero. At the
        // seventh drop the segment goes and the counter starts again from 0.
        EXPECT_EQ(snake.body.FoodsForBody(), -6);
        EXPECT_EQ(snake.body.BodySegments().size(), 2u);
        snake.body.PutFood();
        EXPECT_EQ(snake.body.FoodsForBody(), 0);
        EXPECT_EQ(snake.body.BodySegments().size(), 1u);
        EXPECT_EQ(snake.body.Bones().size(), 5u);
        // Back to the five bones and five points of a single segment, so the trail shrinks along
        // with the body.
        EXPECT_EQ(snake.body.Positions().size(), 5u);
        // Hidden at once, destroyed a little later.
        ASSERT_TRUE(second);
        EXPECT_FALSE(second->Object().IsShown());
        app.Run(0.2f);
        EXPECT_FALSE(second);
        // With no segment at all, the snake runs on with its head and tail.
        snake.body.RemoveBody();
        // The first call takes the last segment, and this one finds none and must do no harm.
        snake.body.RemoveBody();
        EXPECT_TRUE(snake.body.BodySegments().empty());
        app.Run(0.1f);
        // With no bones in between, the tail sits exactly at the root.
        EXPECT_EQ(snake.body.TailTransform()->Position(), snake.body.Object().Position());
    });
}

TEST(BodyControllerEating, GrowAndShrinkPulsesSwellThePlayersBodyAndSettleBack) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight(), 3);
        app.Step(1);
        Feed(player.body, 14);
        // Lets the pulses from the feeding die down, so that the scales below come from AddBody
        // alone.
        app.Run(1);
        ASSERT_EQ(player.body.BodySegments().size(), 3u);
        // The pulse runs down the bones that were there before the new segment.
        player.body.AddBody();
        // Early enough to catch the pulse near the front. There are now 20 bones, of which 15 to
        // 19 belong to the new segment.
        app.Run(0.15f);
        const auto& bones = player.body.Bones();
        EXPECT_GT(bones[2]->LocalScale().x, 1.05f);
        EXPECT_EQ(bones[0]->LocalScale(), Vector3(1)) << "the first bone takes no pulse";
        EXPECT_EQ(bones[19]->LocalScale(), Vector3(1)) << "nor does the new segment";
        app.Run(1);
        for (const Ref<SceneObject>& bone : bones)
            EXPECT_EQ(bone->LocalScale(), Vector3(1));

        player.body.RemoveBody();
        app.Run(0.2f);
        EXPECT_GT(bones[2]->LocalScale().x, 1.1f);
        EXPECT_GT(bones[2]->LocalScale().y, 1.1f);
        EXPECT_EQ(bones[2]->LocalScale().z, 1) << "a shrink widens, it does not lengthen";
        // The pulse must end at exactly 1, since any leftover would make the body thicker with
        // every shrink.
        app.Run(0.35f);
        EXPECT_EQ(bones[2]->LocalScale(), Vector3(1));
        EXPECT_EQ(player.body.TailTransform()->LocalScale(), Vector3(1));
    });
}

TEST(BodyControllerEating, ResultCountsTheIslandsFruitsWithTheBoosts) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake snake = PutSnake(SkinType::Snake, Straight());
        app.Step(1);
        const LocationSettings& island = GameDataManager::Locations[GameDataManager::CurrentLocationIndex];
        const FoodType listed = island.FoodsSettingsForLocation().front().FoodType();
        Feed(snake.body, 3, listed);
        // A fruit the island does not list counts for nothing but the coins.
        FoodType unlisted = FoodType::Apple;
        // Keeps the last type that the island does not list. Apple remains if the island lists all
        // 19.
        for (int type = 0; type < 19; ++type) {
            const auto candidate = static_cast<FoodType>(type);
            if (std::ranges::none_of(island.FoodsSettingsForLocation(),
                                     [&](const auto& food) { return food.FoodType() == candidate; }))
                unlisted = candidate;
        }
        // Brings the total to 25 foods, which makes level 1 + 25 / 5 = 6, although only three of
        // them count in the fruit result.
        Feed(snake.body, 22, unlisted);
        for (int coin = 0; coin < 12; ++coin)
            snake.body.SetCoin(Scenes::Root().AddChild("Coin").Add<Coin>());

        LocationProgress result = snake.body.CalculateFoods();
        // The result has an entry for every fruit the island lists, in the same order, whether or
        // not it was eaten.
        ASSERT_EQ(result.FoodTypes.size(), island.FoodsSettingsForLocation().size());
        EXPECT_EQ(result.FoodTypes.front(), listed);
        EXPECT_EQ(result.FoodsCount.front(), 3);
        EXPECT_EQ(result.Level, 6);
        // Every ten foods are worth a coin, so the 25 foods add 2 to the 12 collected.
        EXPECT_EQ(result.CoinsCount, 12 + 25 / 10);

        GameDataManager::CurrentBoost = &BoostOf(BoostType::MultipleFruits);
        // The boost doubles the three listed fruits.
        EXPECT_EQ(snake.body.CalculateFoods().FoodsCount.front(), 6);
        GameDataManager::CurrentBoost = &BoostOf(BoostType::MultipleCoins);
        // The coins earned by food are added before doubling: (12 + 2) * 2 = 28.
        EXPECT_EQ(snake.body.CalculateFoods().CoinsCount, (12 + 2) * 2);
        // The setting is a global pointer and would otherwise still boost whatever runs next.
        GameDataManager::CurrentBoost = nullptr;
    });
}

TEST(BodyControllerEating, OnlyThePlayerBanksCoinsAndOnTheBonusLevelSprintsThemAway) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake player = PutSnake(SkinType::Snake, Straight());
        PlacedSnake rival = PutSnake(SkinType::Panda, Straight({4, 0.5f, 0}));
        app.Step(1);
        Coin& eatenByRival = Scenes::Root().AddChild("Coin").Add<Coin>();
        rival.body.SetCoin(eatenByRival);
        // The coin is only marked at this point and goes later, so the reference can still be read
        // as long as no frame has run.
        EXPECT_TRUE(eatenByRival.Object().IsDoomed());
        EXPECT_EQ(rival.body.CollectedCoinsCount(), 0);
        EXPECT_EQ(app.haptics.played.size(), 0u);

        // Set after the rival's coin, so that this one followed the ordinary rules. From here on
        // the coins stay with the player.
        GameDataManager::BonusLevelSettings.Active = true;
        for (int coin = 0; coin < 8; ++coin)
            player.body.SetCoin(Scenes::Root().AddChild("Coin").Add<Coin>());
        Feed(player.body, 7);
        ASSERT_EQ(player.body.BodySegments().size(), 2u);
        EXPECT_EQ(player.body.Coins().size(), 8u);
        EXPECT_EQ(player.body.CollectedCoinsCount(), 8);
        // The bonus result has no fruits and no level even though seven foods were eaten; just the
        // coins are reported.
        const LocationProgress bonus = player.body.CalculateFoods();
        EXPECT_TRUE(bonus.FoodTypes.empty());
        EXPECT_EQ(bonus.Level, 0);
        EXPECT_EQ(bonus.CoinsCount, 8);
        // Held coins pay for the sprint; the seventh removes a segment; food held does not pay here.
        for (int drop = 0; drop < 7; ++drop)
            player.body.PutFood();
        // Eight coins less seven drops. The drops count towards the segment as food does
        // elsewhere, so the one gained from seven foods is gone again.
        EXPECT_EQ(player.body.Coins().size(), 1u);
        EXPECT_EQ(player.body.BodySegments().size(), 1u);
        EXPECT_EQ(player.body.Foods().size(), 7u);
        player.body.PutFood();
        EXPECT_TRUE(player.body.Coins().empty());
        // The seven foods still held do not keep the sprint going once the coins have run out.
        EXPECT_FALSE(player.body.UseSpeedBoost());
        // The flag outlives this test, and the next one would otherwise run under the rules of the
        // bonus level.
        GameDataManager::BonusLevelSettings.Active = false;
    });
}

} // namespace
} // namespace Zorvek::Tests
