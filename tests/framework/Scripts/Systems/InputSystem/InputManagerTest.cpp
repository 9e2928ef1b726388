/*
 * Drives the input manager with fake touches and keys and reads back its joystick, touch and key
 * events. Input is sent to the app first and a frame is stepped after it, since the manager's
 * answers are checked as they stand once that frame has run. A touch gives a joystick lean
 * measured from where the finger went down.
 */
#include "framework/Scripts/Systems/InputSystem/InputManager.h"

#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::InputSystem {
namespace {

using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

TEST(InputManager, AFingerLeansTheJoystickFromWhereItWentDown) {
    Phone phone;
    phone.Launch([](App& app) {
        EXPECT_FALSE(InputManager::IsTouching());
        app.Press({500, 500});
        app.Step();
        EXPECT_TRUE(InputManager::IsTouching());
        EXPECT_EQ(InputManager::GetJoystickInput(), Vector2(0, 0));

        app.MoveTo({560, 420});
        app.Step();
        // The lean is the distance from the starting point divided by a reach of 150: (560 - 500)
        // / 150 = 0.4 and (420 - 500) / 150 = -0.533. Its length is about 0.67, so it isn't cut.
        EXPECT_NEAR(InputManager::GetJoystickInput().x, 0.4f, 1e-5);
        EXPECT_NEAR(InputManager::GetJoystickInput().y, -80.0f / 150, 1e-5);
        EXPECT_EQ(InputManager::GetAxesDelta(), Vector2(60, -80));
        EXPECT_EQ(InputManager::GetScreenTouchPosition(), Vector2(560, 420));

        // Past the joystick's reach it leans all the way and no farther.
        app.MoveTo({500, 1500});
        app.Step();
        EXPECT_NEAR(glm::length(InputManager::GetJoystickInput()), 1, 1e-5);

        app.Release();
        app.Step();
        EXPECT_FALSE(InputManager::IsTouching());
        EXPECT_EQ(InputManager::GetJoystickInput(), Vector2(0, 0));
    });
}

TEST(InputManager, KeyEventsReachTheirSubscribersUntilTheyLeave) {
    Phone phone;
    phone.Launch([](App& app) {
        static std::vector<std::string> heard;
        const Action<> down([] { heard.emplace_back("down"); });
        const Action<> up([] { heard.emplace_back("up"); });
        InputManager::Subscribe(KeyEventType::KeyDown, Key::Space, down);
        InputManager::Subscribe(KeyEventType::KeyUp, Key::Space, up);
        // Enter is never pressed, so an extra "up" in the list would mean that keys are mixed up.
        InputManager::Subscribe(KeyEventType::KeyDown, Key::Enter, up);

        app.PressKey(Key::Space);
        EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));

        // One function pointer serves both Subscribe and Unsubscribe, so the second call names the
        // same handler as the first.
        static void (*const onHold)() = [] { heard.emplace_back("held"); };
        InputManager::Subscribe(KeyEventType::KeyHold, Key::Left, onHold);
        app.device.Send(KeyEvent{Key::Left, true});
        // Hold fires once a frame: three frames with the key down give three calls, and the frame
        // after the key is let go adds none.
        app.Step(3);
        app.device.Send(KeyEvent{Key::Left, false});
        app.Step();
        EXPECT_EQ(std::ranges::count(heard, "held"), 3);

        InputManager::Unsubscribe(KeyEventType::KeyHold, Key::Left, onHold);
        app.device.Send(KeyEvent{Key::Left, true});
        app.Step();
        EXPECT_EQ(std::ranges::count(heard, "held"), 3);
    });
}

TEST(InputManager, ASceneChangeForgetsTheFinger) {
    Phone phone;
    phone.Launch([](App& app) {
        app.Press({100, 100});
        app.Step();
        app.MoveTo({200, 100});
        app.Step();
        EXPECT_TRUE(InputManager::IsTouching());
        // The finger is never lifted, so it is the scene change alone that ends the touch.
        Scenes::Load(1);
        app.Step();
        EXPECT_FALSE(InputManager::IsTouching());
        EXPECT_EQ(InputManager::GetJoystickInput(), Vector2(0, 0));
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::InputSystem
