/*
 * Runs snakes over fruit and coins in a small yard, frame by frame, and checks what becomes of
 * each pickup. A snake is placed a few units behind a pickup on the z axis and moves towards it;
 * on contact the pickup flies to the mouth, and on arrival the body holds it or banks it. Eaten
 * fruit is hidden and stays in the body's list, whereas a banked coin is destroyed, so the tests
 * follow coins through a Ref that turns false.
 */
#include "game/Scripts/Game/Coin.h"
#include "game/Scripts/Game/Food.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"

namespace Zorvek::Tests {
namespace {

// A pickup as level set-up spawns it, lying on the lawn.
template <class Pickup>
Pickup& Spawn(const char* path, Vector3 position) {
    // The returned reference is good only as long as the pickup exists, so a test that expects its
    // coin to disappear must store it in a Ref.
    return Instantiate<Pickup>(Template(path), {.position = position});
}

// Compares addresses and counts the entries, so a fruit that was added to the body twice shows up
// as 2 and not merely as held.
int TimesHeld(const BodyController& body, const Food& food) {
    return static_cast<int>(
        std::ranges::count_if(body.Foods(), [&](const Ref<Food>& held) { return held.Get() == &food; }));
}

TEST(Pickups, FruitPopsInFliesIntoTheMouthInAThirdOfASecondAndIsEatenOnce) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake snake = PutSnake(SkinType::Snake, Straight({0, 0.5f, -3}), 3);
        app.Step(1);
        Food& apple = Spawn<Food>("Foods/Apple", {0, 0.25f, 0});
        EXPECT_EQ(apple.Object().LocalScale(), Vector3(0)) << "it pops in";
        app.Run(0.2f);
        EXPECT_GT(apple.Object().LocalScale().x, 0.3f);
        EXPECT_LT(apple.Object().LocalScale().x, 1);

        // The mouth reaches it during the pop-in: full size at once, and on its way.
        ASSERT_TRUE(app.RunUntil([&] { return apple.IsFlying(); }, 3));
        EXPECT_EQ(apple.Object().LocalScale(), Vector3(1));
        EXPECT_EQ(apple.Eater(), &snake.body);
        // The flight has begun but the fruit is not yet counted; the body receives it on arrival.
        EXPECT_TRUE(snake.body.Foods().empty());
        int frames = 0;
        std::vector<float> gaps;
        // The limit of 60 frames ends the loop if the fruit never arrives. The gap is measured to
        // where the mouth is after each step, since the target moves along with the snake.
        while (apple.IsFlying() && frames < 60) {
            app.Step(1);
            ++frames;
            gaps.push_back(Distance(apple.Object().Position(), snake.body.TargetForFood().Position()));
        }
        EXPECT_EQ(frames, 20) << "a third of a second at 60 frames a second";
        EXPECT_GT(gaps[gaps.size() / 2], 1e-3f) << "halfway, still on its way";
        EXPECT_LT(gaps.back(), 1e-4f) << "it ends in the mouth, which went on moving";
        EXPECT_EQ(TimesHeld(snake.body, apple), 1);
        EXPECT_FALSE(apple.Object().IsShown());
        // A further second gives a second contact the chance to add the fruit again.
        app.Run(1);
        EXPECT_EQ(TimesHeld(snake.body, apple), 1);
        EXPECT_EQ(snake.body.Foods().size(), 1u);
    });
}

TEST(Pickups, TwoMouthsOnOneFruitGiveItToOneSnake) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake left = PutSnake(SkinType::Snake, Straight({-0.4f, 0.5f, -3}), 3);
        // The two snakes start level, 0.4 to either side of the fruit, so both mouths can reach it
        // together. The test leaves open which of them wins.
        PlacedSnake right = PutSnake(SkinType::Panda, Straight({0.4f, 0.5f, -3}), 3);
        Food& apple = Spawn<Food>("Foods/Apple", {0, 0.25f, 0});
        const Ref<Coin> coin = Spawn<Coin>("Pickups/Coin", {0, 0.25f, 3});
        app.Run(3);
        EXPECT_EQ(TimesHeld(left.body, apple) + TimesHeld(right.body, apple), 1);
        EXPECT_FALSE(coin) << "the player banked it, or the rival swallowed it";
        EXPECT_LE(left.body.CollectedCoinsCount(), 1);
    });
}

TEST(Pickups, FruitOutOfTheCamerasSightGoesStraightIntoTheBody) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        // Far to the side of what the yard's camera sees.
        PlacedSnake snake = PutSnake(SkinType::Snake, Straight({14, 0.5f, -3}), 3);
        Food& apple = Spawn<Food>("Foods/Apple", {14, 0.25f, 0});
        bool flew = false;
        // Two seconds at most, ending as soon as the fruit is in the body. The flag gathers every
        // frame, because looking only at the end would miss a flight that was already over.
        for (int frame = 0; frame < 120 && snake.body.Foods().empty(); ++frame) {
            app.Step(1);
            flew = flew || apple.IsFlying();
        }
        EXPECT_FALSE(flew);
        EXPECT_EQ(TimesHeld(snake.body, apple), 1);
        EXPECT_FALSE(apple.Object().IsShown());
    });
}

TEST(Pickups, FruitFlyingToASnakeThatDiesFallsBackAndIsEatenByTheNext) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PlacedSnake rival = PutSnake(SkinType::Panda, Straight({0, 0.5f, -3}), 3);
        Food& apple = Spawn<Food>("Foods/Apple", {0, 0.25f, 0});
        ASSERT_TRUE(app.RunUntil([&] { return apple.IsFlying(); }, 3));
        // Six of the flight's 20 frames, so the fruit is in the air and has not been eaten when
        // the snake dies.
        app.Step(6);
        ASSERT_GT(apple.Object().Position().y, Food::RestHeight + 0.02f) << "on its way up to the mouth";
        rival.body.DestroySnake();
        EXPECT_FALSE(apple.IsFlying());
        app.Run(0.35f);
        EXPECT_NEAR(apple.Object().Position().y, Food::RestHeight, 1e-4f);
        EXPECT_TRUE(apple.Object().IsShown());
        EXPECT_TRUE(rival.body.Foods().empty());

        // The fruit followed the mouth for a while and need not come down where it was spawned, so
        // the next snake is lined up with the spot where it lies now.
        const Vector3 lying = apple.Object().Position();
        PlacedSnake player = PutSnake(SkinType::Snake, Straight({lying.x, 0.5f, lying.z - 3}), 3);
        app.Run(2);
        EXPECT_EQ(TimesHeld(player.body, apple), 1);
    });
}

TEST(Pickups, CoinsFlyInAndAreBankedOrOnTheBonusLevelKept) {
    for (const bool bonus : {false, true}) {
        Phone phone;
        LaunchInYard(phone, [bonus](App& app) {
            GameDataManager::BonusLevelSettings.Active = bonus;
            PlacedSnake player = PutSnake(SkinType::Snake, Straight({0, 0.5f, -3}), 3);
            const Ref<Coin> coin = Spawn<Coin>("Pickups/Coin", {0, 0.25f, 0});
            // A coin lies turned by 90 to 180 degrees.
            const float turn = Angle(coin->Object().Forward(), World::Forward);
            // The extra tenth of a degree on both sides allows for rounding in the angle.
            EXPECT_GE(turn, 89.9f);
            EXPECT_LE(turn, 180.1f);
            ASSERT_TRUE(app.RunUntil([&] { return coin->IsFlying(); }, 3));
            app.Run(0.5f);
            EXPECT_EQ(player.body.CollectedCoinsCount(), 1);
            if (bonus) {
                ASSERT_TRUE(coin);
                // On the bonus level the coin is hidden and stays in the body's Coins list, so its
                // Ref must still hold.
                EXPECT_FALSE(coin->Object().IsShown());
                EXPECT_EQ(player.body.Coins().size(), 1u);
            } else {
                // One more frame lets a coin that was marked for destruction really go before the
                // Ref is checked.
                app.Step(1);
                EXPECT_FALSE(coin);
            }
        });
    }
}

} // namespace
} // namespace Zorvek::Tests
