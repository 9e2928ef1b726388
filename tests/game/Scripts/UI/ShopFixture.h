// The skins shop in a scene of its own: a sun, a camera that draws to the screen, a canvas with the shop, the touch
// shield and the ad watcher, as the menu holds them. The shop opens on the next frame's tap path like any panel.
#pragma once

#include "content/Kit/Kit.h"
#include "content/Screens/SkinsShopPanel.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/Scripts/UI/AdChecker.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/PreviewSkinForShop.h"
#include "tests/support/App.h"

namespace Zorvek::Tests {

inline Scripts::UI::SkinsShopManager& PutShop(App& app) {
    app.LoadScene(0);
    // The menu runs in scaled time at its normal pace, whatever the level before left.
    Time::SetScale(1);
    Scripts::UI::SkinsShopManager* shop = nullptr;
    Scenes::Root().BuildChild("Shop Scene", [&shop](SceneObject& root) {
        root.AddChild("Sun").SetForward({0.45f, -0.8f, 0.4f}).Add<Light>();
        root.AddChild("Main Camera", {0, 10, -20}).SetForward({0, -0.5f, 1}).Add<Camera>(Camera::Settings{});
        SceneObject& canvas = root.AddChild("Canvas");
        canvas.Add<Canvas>();
        shop = &Content::BuildSkinsShopPanel(root, canvas);
        SceneObject& shield = AddWidget(canvas, "Touch Shield", {.anchor = Anchor::Stretch});
        shield.Add<Graphic>().blocksTouches = true;
        root.AddChild("Deactivate Touch Manager").Add<Scripts::UI::DeactivateTouchManager>(shield);
        root.AddChild("Ad Checker").Add<Scripts::UI::AdChecker>();
    });
    app.Step();
    return *shop;
}

// Opens the shop as the menu does, and lets its entrance settle.
inline Scripts::UI::SkinsShopManager& OpenShop(App& app) {
    Scripts::UI::SkinsShopManager& shop = PutShop(app);
    shop.Object().Show();
    app.Run(0.6f);
    return shop;
}

} // namespace Zorvek::Tests
