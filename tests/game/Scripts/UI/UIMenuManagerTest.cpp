#include "game/Scripts/UI/UIMenuManager.h"
#include "framework/Scripts/Systems/CreativeSystem/LevelSetEvent.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/UI/CameraControllerMenu.h"
#include "game/Scripts/UI/LocationPreview.h"
#include "tests/game/Scripts/UI/MenuJourney.h"

namespace Zorvek::Tests {
namespace {

using Brantel::Scripts::Systems::CreativeSystem::LevelSetEvent;
using Brantel::Scripts::Systems::PubSubSystem::PubSubManager;

UIMenuManager& Menu() {
    return Scenes::Root().Find("Menu Manager")->Require<UIMenuManager>();
}

CameraControllerMenu& Carousel() {
    return Scenes::Root().Find("Camera Rig")->Require<CameraControllerMenu>();
}

// The menu after launch, with the ads off so that no consent window lies over it, and its buttons popped in.
void LaunchMenu(Phone& phone, const Phone::Script& script, int lastOpenIsland = 0) {
    TurnAdsOff(phone);
    phone.Launch([&script, lastOpenIsland](App& app) {
        GameDataManager::LastOpenLocationIndex = lastOpenIsland;
        app.Run(1);
        ASSERT_TRUE(app.CanTap("Play Button"));
        script(app);
    });
}

TEST(MainMenu, PlayLoadsTheLevelOfTheIslandInView) {
    Phone phone;
    LaunchMenu(
        phone,
        [](App& app) {
            // One island on, by a drag that rests before it lets go: the island in front follows the finger.
            Swipe(app, -0.45f * static_cast<float>(app.device.screenSize.y), 15, true);
            app.Run(1);
            EXPECT_EQ(Menu().CameraPosIndex(), 1);
            EXPECT_EQ(Menu().SnakePosIndex(), 1) << "the snake hops onto the open island";
            app.Tap("Play Button");
            app.Step(2);
            ASSERT_EQ(Scenes::CurrentIndex(), GameSceneIndex);
            EXPECT_EQ(GameDataManager::CurrentLocationIndex, 1);
            app.Step();
            EXPECT_EQ(LevelSetUp().IslandIndex(), 1);
        },
        1);
}

TEST(MainMenu, DragsAndFlicksMoveAlongTheIslands) {
    Phone phone;
    LaunchMenu(phone, [](App& app) {
        const float height = static_cast<float>(app.device.screenSize.y);
        Swipe(app, -0.45f * height, 15, true);
        app.Run(1);
        EXPECT_EQ(Carousel().Target(), 1);
        EXPECT_NEAR(Carousel().Object().LocalPosition().z, CameraControllerMenu::step, 0.01f);
        Swipe(app, 0.45f * height, 15, true);
        app.Run(1);
        EXPECT_EQ(Carousel().Target(), 0) << "and back";

        // A short flick: its last step of about a hundredth of the screen moves one island.
        Swipe(app, -0.12f * height, 12, false);
        app.Run(1);
        EXPECT_EQ(Carousel().Target(), 1);
        // A gentle drag that lets go where it rests snaps back to the nearest island.
        Swipe(app, 0.05f * height, 5, true);
        app.Run(1);
        EXPECT_EQ(Carousel().Target(), 1);
        EXPECT_NEAR(Carousel().Object().LocalPosition().z, CameraControllerMenu::step, 0.01f);

        // A flick past the first island is held to it.
        Swipe(app, 0.6f * height, 4, false);
        app.Run(1);
        EXPECT_EQ(Carousel().Target(), 0);
        EXPECT_NEAR(Carousel().Object().LocalPosition().z, 0, 0.01f);
    });
}

TEST(MainMenu, AClosedIslandShowsItsTargetsAndHasNoPlay) {
    Phone phone;
    LaunchMenu(phone, [](App& app) {
        Swipe(app, -0.45f * static_cast<float>(app.device.screenSize.y), 15, true);
        app.Run(1);
        ASSERT_EQ(Menu().CameraPosIndex(), 1);
        EXPECT_EQ(GameDataManager::CurrentLocationIndex, 1);
        EXPECT_EQ(Menu().SnakePosIndex(), 0) << "the snake stays on its open island";
        EXPECT_FALSE(app.IsVisible("Play Button"));
        EXPECT_TRUE(app.IsVisible("Unlock Panel"));
        EXPECT_TRUE(Menu().LocationsPreviews().at(1)->LockController().IsActive());
        EXPECT_FALSE(Menu().LocationsPreviews().at(1)->FoodsShown());
        const auto& targets = GameDataManager::UnlockSettings.UnlockSettings().at(0).FoodsSettingsForOpenLocation();
        EXPECT_TRUE(app.IsVisible(fmt::format("Target {}", targets.size())));
        EXPECT_FALSE(app.IsVisible(fmt::format("Target {}", targets.size() + 1)));
        EXPECT_EQ(app.Find("Target 1/Count")->Require<Label>().Text(),
                  fmt::format("0<color=#FFD93B>/{}</color>", targets[0].FoodCount()));

        // Even a press that reaches Play on its way out plays no closed island.
        Menu().OnPlayButtonClick();
        app.Step(2);
        EXPECT_NE(Scenes::CurrentIndex(), GameSceneIndex);

        // Back from a level begun while the closed island was in view, as the bonus level may be: the menu opens on
        // that island, and the snake waits on the open one, not under the lock.
        app.LoadScene(0);
        app.Step(2);
        EXPECT_EQ(Menu().CameraPosIndex(), 1);
        EXPECT_EQ(Menu().SnakePosIndex(), 0);
        ASSERT_NE(Menu().SnakeTransform(), nullptr);
        EXPECT_EQ(Menu().SnakeTransform()->Position(), Menu().LocationsPreviews().at(0)->PositionForSnake().Position());
    });
}

// A panel that closes right after it opened leaves the buttons shown and pressable, and the other way round.
TEST(MainMenu, HideAndShowWithinTheirTweensLeaveTheLastWord) {
    Phone phone;
    LaunchMenu(phone, [](App& app) {
        for (const float gap : {0.0f, 0.1f, 0.25f}) {
            SCOPED_TRACE(gap);
            Menu().HideUI();
            app.Run(gap);
            Menu().ShowUI();
            app.Run(1);
            for (const char* button : {"Play Button", "Skins Button", "Boosts Button", "Bonus Button"})
                EXPECT_TRUE(app.CanTap(button)) << button;
            EXPECT_TRUE(app.Find("Play Button")->Require<Engine::Button>().IsEnabled());

            Menu().ShowUI();
            app.Run(gap);
            Menu().HideUI();
            app.Run(1);
            EXPECT_FALSE(app.IsVisible("Play Button"));
            EXPECT_FALSE(app.IsVisible("Skins Button"));
            Menu().ShowUI();
            app.Run(1);
        }
    });
}

TEST(MainMenu, LevelSetJumpsOnlyToAnIslandThereIs) {
    Phone phone;
    LaunchMenu(phone, [](App& app) {
        const int count = static_cast<int>(GameDataManager::Locations.size());
        for (const int level : {-1, count}) {
            PubSubManager::Publish(LevelSetEvent{.Level = level});
            app.Step(2);
            EXPECT_EQ(Scenes::CurrentIndex(), 0);
            EXPECT_EQ(app.TimesLogged(fmt::format("No island {} to jump to", level)), 1);
        }
        EXPECT_EQ(GameDataManager::CurrentLocationIndex, 0);
        PubSubManager::Publish(LevelSetEvent{.Level = count - 1});
        app.Step(2);
        EXPECT_EQ(Scenes::CurrentIndex(), GameSceneIndex);
        EXPECT_EQ(GameDataManager::CurrentLocationIndex, count - 1);
    });
}

} // namespace
} // namespace Zorvek::Tests
