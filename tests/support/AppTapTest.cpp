/*
 * Checks tapping by name against a small made-up screen: a tap goes through the hit test as a
 * finger's would, so a cover takes it, and a hidden button cannot be tapped at all. Each test
 * builds its own Screen inside a launch of the engine and counts the clicks that reach the button.
 */
#include "engine/canvas/Controls.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Phone.h"

#include <gtest/gtest.h>

namespace Zorvek::Tests {
namespace {

// A screen with a button, and a cover that can be put over it.
struct Screen {
    // The click handler captures this, so a Screen must stay where it was built while its button
    // can be clicked. The cover is added after the button, which puts it on top once shown.
    explicit Screen(SceneObject& parent) : root(parent.AddChild("Screen")) {
        root.Add<Canvas>();
        button = &AddWidget(root, "Play", {.at = {0, -400}, .size = {420, 160}});
        button->Add<Image>().blocksTouches = true;
        button->Add<Button>().onClick.Add([this] { ++clicks; });
        AddWidget(*button, "Label", {.anchor = Anchor::Stretch}).Add<Label>("PLAY");
        cover = &AddWidget(root, "Cover", {.anchor = Anchor::Stretch});
        cover->Add<Image>(Sprite{}, Colors::Black.WithAlpha(0.6f)).blocksTouches = true;
        cover->Hide();
    }

    SceneObject& root;
    SceneObject* button = nullptr;
    SceneObject* cover = nullptr;
    int clicks = 0;
};

TEST(AppTap, TapsAButtonByNameThroughTheHitTest) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        Screen screen(Scenes::Root());
        app.Step();
        EXPECT_TRUE(app.CanTap("Play"));
        // Its label is part of it, so tapping the label is tapping the button.
        EXPECT_TRUE(app.CanTap("Play/Label"));
        app.Tap("Play");
        EXPECT_EQ(screen.clicks, 1);

        screen.cover->Show();
        EXPECT_FALSE(app.CanTap("Play"));
        // The button is still shown, so Tap finds it and does not throw; the cover takes the tap.
        app.Tap("Play");
        EXPECT_EQ(screen.clicks, 1);

        screen.cover->Hide();
        screen.button->Hide();
        EXPECT_FALSE(app.CanTap("Play"));
        EXPECT_THROW(app.Tap("Play"), std::logic_error);
        EXPECT_EQ(screen.clicks, 1);
    });
}

TEST(AppTap, ASecondFingerHeldOnTheDesktopPressesNoButton) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        Screen screen(Scenes::Root());
        screen.button->Require<RectTransform>().SetAnchoredPosition({0, 0});
        app.device.Send(SecondFingerEvent{true});
        app.Step(3);
        app.device.Send(SecondFingerEvent{false});
        app.Step(2);
        // Checked after frames with the finger down and up again, so a click on release would be
        // counted too.
        EXPECT_EQ(screen.clicks, 0);
        EXPECT_FALSE(screen.button->Require<Button>().IsPressed());
    });
}

} // namespace
} // namespace Zorvek::Tests
