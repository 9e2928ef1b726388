#include "content/Scenes/GameScene.h"

#include "content/Kit/Kit.h"
#include "content/Layers.h"
#include "content/Screens/EndScreens.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/CameraController.h"
#include "game/Scripts/Game/InitializationManager.h"
#include "game/Scripts/Game/Level/DestroyManager.h"
#include "game/Scripts/Game/VFXManager.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/UIGameManager.h"

namespace Zorvek::Content {

namespace {

constexpr Color Sky = Color::Rgb(0x2FA6EA);
// The camera's trigger reaches from the camera toward the snake and stops this short of the point followed, so that
// what stands between them fades and what stands beside the snake does not.
constexpr float SightShort = 1;
// About a snake's width: an obstacle fades when it hides the snake, not when it only stands near.
constexpr float SightWidth = 0.6f;

SceneObject& AddCameraRig(SceneObject& root) {
    SceneObject& rig = root.AddChild("Camera Rig");
    const Vector3 forward = AngleAxis(LevelCameraPitch, World::Right) * World::Forward;
    SceneObject& eye = rig.AddChild("Main Camera", -forward * LevelCameraDistance);
    eye.SetForward(forward);
    eye.Add<Camera>(Camera::Settings{.background = Sky});

    SceneObject& sight = eye.AddChild("Sight");
    sight.SetLayer(Layers::CameraTrigger).SetTag(Brantel::Scripts::Utilities::Tags::Camera);
    sight.Add<RigidBody>();
    const float length = LevelCameraDistance - SightShort;
    sight.Add<BoxCollider>(ColliderKind::Trigger, Vector3(SightWidth, SightWidth, length), Vector3(0, 0, length / 2));
    rig.Add<Scripts::Game::CameraController>(Scripts::Game::CameraController::Settings{.camera = eye});
    return rig;
}

// The heads-up display the end screens need: the clock, the home button and the pause popup. What else the
// display holds stands hidden.
Scripts::UI::UIGameManager::Hud BuildHud(SceneObject& canvas) {
    using namespace kit;
    SceneObject& hud = AddWidget(canvas, "HUD", {.anchor = Anchor::Stretch});
    SceneObject& home = Button(hud, "Home",
                               {.tone = Tone::Blue,
                                .at = {105, -105},
                                .size = {130, 130},
                                .anchor = Anchor::TopLeft,
                                .icon = {"UI/Icons/Home"}});
    SceneObject& clock = AddWidget(hud, "Clock", {.at = {0, -80}, .size = {300, 90}, .anchor = Anchor::Top});
    Label& timer = clock.Add<Label>("01:30", OutlinedText(80));
    SceneObject& bar = Bar(hud, "Time Bar", {.at = {0, -160}, .size = {360, 36}, .anchor = Anchor::Top, .amount = 1});
    SceneObject& unused = AddWidget(hud, "Unused", {});
    unused.Hide();
    SceneObject& holder = AddWidget(unused, "Boost", {});
    SceneObject& popup = *Popup(canvas, "Pause", {.title = "LEAVE THE LEVEL?", .size = {820, 560}}).Parent();
    SceneObject& panel = *popup.Find("Panel");
    Button(panel, "Yes", {.text = "YES", .tone = Tone::Red, .at = {-190, -60}});
    Button(panel, "No", {.text = "NO", .tone = Tone::Green, .at = {190, -60}});
    popup.Hide();
    return {
        .hudScreen = hud,
        .bestRecordScore = AddWidget(unused, "Best", {}).Add<Label>(""),
        .recordBar = AddWidget(unused, "Record Bar", {}).Add<Image>(),
        .recordPercent = AddWidget(unused, "Record", {}).Add<Label>(""),
        .panels = {},
        .homeButton = home,
        .homePopup = popup,
        .homePanel = panel,
        .boostActive = AddWidget(unused, "Sprint On", {}),
        .boostNotActive = AddWidget(unused, "Sprint Off", {}),
        .boostFromShopImage = holder.Add<Image>(),
        .boostFromShopHolder = holder,
        .lifeCount = AddWidget(holder, "Lives", {}).Add<Label>(""),
        .bgPanelForFruits = AddWidget(unused, "Fruit Panel", {}),
        .mainPanel = AddWidget(unused, "Main Panel", {}),
        .timeBar = bar.Find("Fill")->Require<Image>(),
        .timerText = timer,
    };
}

Scripts::UI::UIGameManager& AddLevelScreen(SceneObject& root) {
    using Scripts::UI::UIGameManager;
    SceneObject& canvas = root.AddChild("In-Level Screen");
    canvas.Add<Canvas>();
    UIGameManager::Settings parts{.hud = BuildHud(canvas), .endScreens = BuildEndScreens(canvas)};
    // Over everything, while an ad is asked for.
    SceneObject& shield = AddWidget(canvas, "Touch Shield", {.anchor = Anchor::Stretch});
    shield.Add<Graphic>().blocksTouches = true;
    canvas.AddChild("Touch Manager").Add<Scripts::UI::DeactivateTouchManager>(shield);

    UIGameManager& screen = canvas.Add<UIGameManager>(parts);
    canvas.Find("Home")->Require<Button>().onClick.Add(&screen, &UIGameManager::OnHomeButtonClick);
    canvas.Find("Pause")->Find("Yes")->Require<Button>().onClick.Add(&screen, &UIGameManager::OnYesButtonClick);
    canvas.Find("Pause")->Find("No")->Require<Button>().onClick.Add(&screen, &UIGameManager::OnNoButtonClick);
    BindEndScreens(canvas, screen);
    return screen;
}

} // namespace

void BuildGameScene(SceneObject& root) {
    auto& camera = AddCameraRig(root).Require<Scripts::Game::CameraController>();
    root.AddChild("Destroy Manager").Add<Scripts::Game::DestroyManager>();
    // The pop where a special boost comes, bursts or runs out.
    SceneObject& pop = root.AddChild("VFX Manager");
    pop.Add<Scripts::Game::VFXManager>(pop.Add<ParticleSystem>("Effects/Boost Pop"));

    const LayerMask blocksFood{Layers::Wall,         Layers::Obstacle, Layers::Pickup,
                               Layers::SpecialBoost, Layers::Body,     Layers::SolidHead};
    auto& setUp = root.AddChild("Initialization Manager")
                      .Add<Scripts::Game::InitializationManager>(Scripts::Game::InitializationManager::Settings{
                          .cameraController = camera,
                          .layerForFoods = blocksFood,
                          .easyLayerForFoods = {Layers::Wall, Layers::Obstacle},
                          .layerForSnakes = {Layers::Wall, Layers::Obstacle, Layers::Body, Layers::SolidHead},
                          .layerGround = {Layers::Ground},
                          .tropicaSkyColor = {0.62f, 0.72f, 0.84f},
                          .tropicaEquatorColor = {0.60f, 0.62f, 0.68f},
                          .tropicaGroundColor = {0.55f, 0.50f, 0.52f},
                          .desertSkyColor = {0.70f, 0.68f, 0.70f},
                          .desertEquatorColor = {0.68f, 0.60f, 0.54f},
                          .desertGroundColor = {0.60f, 0.48f, 0.40f},
                      });
    // After the set-up, so that the set-up starts first.
    setUp.uiGameManager = AddLevelScreen(root);
}

} // namespace Zorvek::Content
