#include "content/Scenes/MenuScene.h"

#include "content/Kit/Kit.h"
#include "content/Screens/BoostsPanel.h"
#include "content/Screens/ChallengePopupScreen.h"
#include "content/Screens/EventPanels.h"
#include "content/Screens/LeaderboardPanel.h"
#include "content/Screens/LoadingCover.h"
#include "content/Screens/MainMenu.h"
#include "content/Screens/NamePopup.h"
#include "content/Screens/OpenSkinPanel.h"
#include "content/Screens/RateUsPopup.h"
#include "content/Screens/SkinPreview.h"
#include "content/Screens/SkinsShopPanel.h"
#include "content/Screens/SnakeNotificationPanel.h"
#include "engine/render/Camera.h"
#include "game/Scripts/UI/AdChecker.h"
#include "game/Scripts/UI/CameraControllerMenu.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/Event/EventTimer.h"
#include "game/Scripts/UI/UIMenuManager.h"

namespace Zorvek::Content {

namespace {

using Scripts::UI::CameraControllerMenu;
using Scripts::UI::UIMenuManager;

constexpr Color Sea = Color::Rgb(0x1F9BE6);
constexpr Vector3 SunDirection{0.45f, -0.8f, 0.4f};
// World units of camera travel per screen height of drag: about what keeps the island in front under the finger.
constexpr float SwipePower = 40;
// A last drag step of less than this share of the screen's height lets go without a flick.
constexpr float VelocityCheck = 0.006f;
constexpr float TimeSwipe = 0.45f;
constexpr float SwipeLimit = 4;

SceneObject& AddCameraRig(SceneObject& root) {
    SceneObject& rig = root.AddChild("Camera Rig");
    const Vector3 forward = AngleAxis(MenuCameraPitch, World::Right) * World::Forward;
    const Vector3 lookAt{0, 0, MenuCameraLookAhead};
    SceneObject& eye = rig.AddChild("Main Camera", lookAt - forward * MenuCameraDistance);
    eye.SetForward(forward);
    // A taller screen shows more of the row of islands ahead, and keeps the island in front just above the bottom
    // row of buttons, where it stands on the design's screen.
    eye.Add<Camera>(Camera::Settings{.tallScreenAddsAbove = true, .background = Sea});
    return rig;
}

// The menu snake's root: the skin's head and tail are put under it by the menu.
void BuildSnakePreview(SceneObject& snake) {
    snake.SetLocalScale(UIMenuManager::snakeScaleMultiply);
}

} // namespace

void BuildMenuScene(SceneObject& root) {
    SceneObject& sun = root.AddChild("Sun");
    sun.SetForward(SunDirection);
    sun.Add<Light>();

    SceneObject& rig = AddCameraRig(root);
    auto& camera = rig.Add<CameraControllerMenu>(CameraControllerMenu::Settings{
        .velocityCheck = VelocityCheck, .timeSwipe = TimeSwipe, .swipePower = SwipePower, .swipeLimit = SwipeLimit});
    SceneObject& islands = root.AddChild("Islands");

    SceneObject& canvas = root.AddChild("Menu Canvas");
    canvas.Add<Canvas>();
    MainMenuParts parts = BuildMainMenu(canvas, islands, camera);
    // The hint, over the menu's buttons and under every panel and popup: a prize that pops up while it is out covers it
    // with its shade, as any other window does.
    parts.settings.snakeNotificationPanel = BuildSnakeNotificationPanel(canvas).Object();
    parts.settings.snakePreview = Template("Menu Snake", &BuildSnakePreview);
    // The big 3D skin preview that the shop, the event's panels and the island's skin reveal share.
    const Scripts::UI::PreviewSkinPanel& preview = BuildSkinPreview(root);
    auto& shop = BuildSkinsShopPanel(canvas, preview);
    parts.settings.skinsShopPanel = shop.Object();
    // The boosts panel and the leaderboard, over the menu's buttons and under the touch shield.
    parts.settings.boostsPanelManager = BuildBoostsPanel(canvas).Object();
    parts.settings.leaderBoard = BuildLeaderboardPanel(canvas).Object();

    // The daily challenge's popup and the weekly event's panels, over the menu and under the shield.
    parts.settings.challengePopup = BuildChallengePopup(canvas).Object();
    const EventPanels eventPanels = BuildEventPanels(canvas, preview);
    parts.settings.eventPanel = eventPanels.eventPanel->Object();
    parts.settings.openEventSkinPanel = eventPanels.openEventSkinPanel->Object();

    // The island's skin reveal and the rating popup, over the menu's buttons.
    Scripts::UI::OpenSkinPanel& openSkinPanel = BuildOpenSkinPanel(canvas, preview);
    parts.settings.openSkinPanel = openSkinPanel.Object();
    const RateUsParts rateUs = BuildRateUsPopup(canvas);
    parts.settings.rateUsPopup = rateUs.popup.Object();
    parts.settings.rateUsPopupMainRoot = rateUs.mainRoot;

    // The name popup, over the menu's buttons.
    const NamePopupParts namePopup = BuildNamePopup(canvas);
    parts.settings.changeNamePopup = *namePopup.popup;
    parts.settings.changeNamePanel = *namePopup.panel;
    parts.settings.inputPlayerName = *namePopup.input;

    // Topmost on the menu's canvas: the shield that swallows touches while an ad or an animation must not be cut.
    SceneObject& shield = AddWidget(canvas, "Touch Shield", {.anchor = Anchor::Stretch});
    shield.Add<Graphic>().blocksTouches = true;
    root.AddChild("Deactivate Touch Manager").Add<Scripts::UI::DeactivateTouchManager>(shield);
    root.AddChild("Ad Checker").Add<Scripts::UI::AdChecker>();
    // The weekly event ends here, where its prize is shown.
    root.Add<Scripts::UI::Event::EventTimer>();

    auto& menu = root.AddChild("Menu Manager").Add<UIMenuManager>(parts.settings);
    camera.uiMenuManager = menu;
    shop.uiMenuManager = menu;
    openSkinPanel.uiMenuManager = menu;
    BindMainMenu(canvas, *parts.carouselSurface, menu);
    namePopup.accept->onClick.Add(&menu, &UIMenuManager::OnAcceptNameButtonClick);

    BuildLoadingCover(root);
}

} // namespace Zorvek::Content
