/*
 * Checks how the destroy queue paces its work: objects are hidden when added, then destroyed one
 * by one on the game's clock, the last added first. Both tests take the queue from GameDataManager
 * after PutYard and watch it frame by frame.
 */
#include "game/Scripts/Game/Level/DestroyManager.h"

#include "tests/game/Scripts/Game/Snake/SnakeYard.h"

namespace Zorvek::Tests {
namespace {

TEST(DestroyManager, HidesAtOnceAndDestroysOneATenthOfASecondNewestFirst) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PutYard();
        DestroyManager& queue = *GameDataManager::DestroyManager;
        app.Run(1);
        std::vector<Ref<SceneObject>> objects;
        for (int index = 0; index < 6; ++index) {
            SceneObject& object = Scenes::Root().AddChild("Segment");
            objects.emplace_back(object);
            queue.AddObject(object);
            EXPECT_FALSE(object.IsShown());
        }
        // The timer ran on through the quiet second, so the first goes within 0.1 s.
        std::vector<int> order;
        // Sixty frames bound the wait. If the queue stalls, the order comes out short and the
        // comparison below fails.
        for (int frame = 0; frame < 60 && order.size() < objects.size(); ++frame) {
            app.Step(1);
            for (int index = 5; index >= 0; --index) {
                if (!objects[index] && std::ranges::find(order, index) == order.end())
                    order.push_back(index);
            }
        }
        EXPECT_EQ(order, (std::vector<int>{5, 4, 3, 2, 1, 0}));
        EXPECT_EQ(queue.WaitingCount(), 0u);
    });
}

TEST(DestroyManager, LongFrameDestroysOnlyOneAndAPauseNone) {
    Phone phone;
    LaunchInYard(phone, [](App& app) {
        PutYard();
        DestroyManager& queue = *GameDataManager::DestroyManager;
        for (int index = 0; index < 3; ++index)
            queue.AddObject(Scenes::Root().AddChild("Segment"));
        Time::SetScale(0);
        app.Run(1);
        EXPECT_EQ(queue.WaitingCount(), 3u);
        Time::SetScale(1);
        // At 4 frames a second one frame lasts 0.25 s, longer than two intervals of 0.1 s, yet the
        // count may only fall from 3 to 2.
        app.framesPerSecond = 4;
        app.Step(1);
        EXPECT_EQ(queue.WaitingCount(), 2u);
    });
}

} // namespace
} // namespace Zorvek::Tests
