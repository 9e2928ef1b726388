#include "content/Scenes/GameScene.h"

#include "content/Layers.h"
#include "content/Screens/EndScreens.h"
#include "content/Screens/LevelHud.h"
#include "engine/canvas/Graphics.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/CameraController.h"
#include "game/Scripts/Game/CameraSight.h"
#include "game/Scripts/Game/InitializationManager.h"
#include "game/Scripts/Game/Level/DestroyManager.h"
#include "game/Scripts/Game/TutorialManager.h"
#include "game/Scripts/Game/VFXManager.h"
#include "game/Scripts/UI/AdChecker.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/UIGameManager.h"

namespace Zorvek::Content {

namespace {

constexpr Color Sky = Color::Rgb(0x2FA6EA);
// The camera's trigger reaches from the camera toward the snake and stops this short of it, about a head's length, so
// that what stands between them fades, a pine just before the head too, and what stands beside the snake does not.
constexpr float SightShort = 0.5f;
// About a snake's width: an obstacle fades when it hides the snake, not when it only stands near.
constexpr float SightWidth = 0.6f;

SceneObject& AddCameraRig(SceneObject& root) {
    SceneObject& rig = root.AddChild("Camera Rig");
    const Vector3 forward = AngleAxis(LevelCameraPitch, World::Right) * World::Forward;
    SceneObject& eye = rig.AddChild("Main Camera", -forward * LevelCameraDistance);
    eye.SetForward(forward);
    eye.Add<Camera>(Camera::Settings{.background = Sky});
    auto& controller =
        rig.Add<Scripts::Game::CameraController>(Scripts::Game::CameraController::Settings{.camera = eye});

    // Until the rig has a snake to follow, the sight lies along the camera's axis to the point the rig is on.
    SceneObject& sight = eye.AddChild("Sight");
    sight.SetLayer(Layers::CameraTrigger).SetTag(Brantel::Scripts::Utilities::Tags::Camera);
    sight.Add<RigidBody>();
    const float length = LevelCameraDistance - SightShort;
    auto& box = sight.Add<BoxCollider>(ColliderKind::Trigger, Vector3(SightWidth, SightWidth, length),
                                       Vector3(0, 0, length / 2));
    sight.Add<Scripts::Game::CameraSight>(
        Scripts::Game::CameraSight::Settings{.rig = controller, .box = box, .stopsShort = SightShort});
    return rig;
}

// The in-level screen: the heads-up display, the pause popup and the tutorial, the end screens, and over them all the
// shield that takes every touch while an ad is on its way.
Scripts::UI::UIGameManager& BuildLevelScreen(SceneObject& canvas) {
    canvas.Add<Canvas>();
    const LevelHud parts = BuildLevelHud(canvas);
    const Scripts::UI::UIGameManager::EndScreens endScreens = BuildEndScreens(canvas);
    SceneObject& shield = AddWidget(canvas, "Touch Shield", {.anchor = Anchor::Stretch});
    shield.Add<Graphic>().blocksTouches = true;

    auto& screen = canvas.Add<Scripts::UI::UIGameManager>(
        Scripts::UI::UIGameManager::Settings{.hud = parts.hud, .endScreens = endScreens});
    canvas.Add<Scripts::UI::DeactivateTouchManager>(shield);
    canvas.Add<Scripts::UI::AdChecker>();
    auto& tutorial = parts.tutorialRoot->Add<Scripts::Game::TutorialManager>(parts.tutorial);
    BindEndScreens(canvas, screen);
    BindLevelHud(parts, screen, tutorial);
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
    Scripts::UI::UIGameManager* screen = nullptr;
    root.BuildChild("In-Level Screen", [&screen](SceneObject& canvas) { screen = &BuildLevelScreen(canvas); });
    setUp.uiGameManager = *screen;
}

} // namespace Zorvek::Content
