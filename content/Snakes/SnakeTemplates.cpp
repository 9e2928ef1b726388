#include "content/Snakes/SnakeTemplates.h"

#include "content/Layers.h"
#include "engine/models/Models.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Crown/CrownAnimator.h"
#include "game/Scripts/Game/Snake/Body.h"
#include "game/Scripts/Game/Snake/BodyController.h"
#include "game/Scripts/Game/Snake/EnemyController.h"
#include "game/Scripts/Game/Snake/Head.h"
#include "game/Scripts/Game/Snake/Tail.h"

#include <filesystem>
#include <set>

namespace Zorvek::Content {

namespace {

namespace Tags = Brantel::Scripts::Utilities::Tags;
using namespace Scripts::Game::Snake;

// A segment's bones lie this far apart at rest, as the trail's points do.
constexpr float BoneSpacing = BodyController::maxDistance;
// A bone's box: about the tube's width, and as long as the gap to the next bone and a little more.
constexpr Vector3 BoneBox{0.7f, 0.7f, 0.3f};
// The head's triggers reach ahead of the first bone, so that no ordinary turn brings them onto the snake's own body.
constexpr float HeadTriggerAhead = 0.6f;
constexpr float HeadTriggerRadius = 0.3f;
constexpr float MouthAhead = 0.6f;
constexpr Vector3 MouthBox{1.2f, 1.0f, 1.0f};
constexpr float SolidHeadRadius = 0.45f;
constexpr float SolidHeadHeight = 1.0f;
// Where the crown and the label float above the head.
constexpr float CrownHeight = 0.95f;
constexpr float LabelHeight = 1.9f;
// The tail's box, from the last bone back along most of the taper.
constexpr Vector3 TailBox{0.6f, 0.6f, 1.1f};

constexpr Color LevelColor = Color::Rgb(0xFFD93B);
constexpr Color Ink = Color::Rgb(0x23305C);

void BuildHead(SceneObject& object, const std::string& model) {
    MeshRenderer& renderer = Models::Attach(object, model);
    object.Add<Head>(Head::Settings{.headSkinnedMeshRenderer = renderer, .jaw = object.Find("Jaw")});
}

void BuildSegment(SceneObject& object, const std::string& model) {
    std::array<SceneObject*, Body::BoneCount> bones{};
    std::array<BoxCollider*, Body::BoneCount> colliders{};
    for (int index = 0; index < Body::BoneCount; ++index) {
        SceneObject& bone = object.AddChild("Bone " + std::to_string(index), {0, 0, -index * BoneSpacing});
        bone.SetLayer(Layers::Body).SetTag(Tags::Body);
        BoxCollider& collider = bone.Add<BoxCollider>(ColliderKind::Trigger, BoneBox);
        // Switched on as the segment joins a body.
        collider.SetEnabled(false);
        bones[index] = &bone;
        colliders[index] = &collider;
    }
    SkinnedMeshRenderer::Bones skinBones;
    for (int index = 0; index < Body::BoneCount; ++index)
        skinBones[index] = bones[index];
    SkinnedMeshRenderer& renderer = object.Add<SkinnedMeshRenderer>(Models::LoadMesh(model), skinBones, BoneSpacing);
    object.Add<Body>(
        Body::Settings{.bones = {*bones[0], *bones[1], *bones[2], *bones[3], *bones[4]},
                       .bodyColliders = {*colliders[0], *colliders[1], *colliders[2], *colliders[3], *colliders[4]},
                       .skinnedMeshRenderer = renderer});
}

void BuildTail(SceneObject& object, const std::string& model) {
    object.SetLayer(Layers::Body).SetTag(Tags::Body);
    MeshRenderer& renderer = Models::Attach(object, model);
    object.Add<BoxCollider>(ColliderKind::Trigger, TailBox, Vector3(0, 0, -TailBox.z / 2));
    object.Add<Tail>(Tail::Settings{.tailMeshRenderer = renderer});
}

// The root that the steering moves: the head's triggers and solid, the mouth, the crown, the label and the body.
void BuildSnakeRoot(SceneObject& root, bool isPlayer) {
    root.Add<RigidBody>();

    SceneObject& headTrigger = root.AddChild("Head Trigger", {0, 0, HeadTriggerAhead});
    headTrigger.SetLayer(isPlayer ? Layers::PlayerHeadTrigger : Layers::EnemyHeadTrigger)
        .SetTag(isPlayer ? Tags::PlayerHeadTrigger : Tags::EnemyHeadTrigger);
    headTrigger.Add<SphereCollider>(ColliderKind::Trigger, HeadTriggerRadius);

    SceneObject& headCollider = root.AddChild("Head Collider");
    headCollider.SetLayer(Layers::SolidHead);
    CapsuleCollider& solid = headCollider.Add<CapsuleCollider>(ColliderKind::Solid, SolidHeadRadius, SolidHeadHeight);

    SceneObject& foodTrigger = root.AddChild("Food Trigger", {0, 0, MouthAhead});
    foodTrigger.SetLayer(Layers::Mouth).SetTag(Tags::FoodTrigger);
    foodTrigger.Add<BoxCollider>(ColliderKind::Trigger, MouthBox);

    SceneObject& target = root.AddChild("Target For Food", {0, -0.1f, 0.55f});
    target.SetTag(Tags::FoodTarget);

    SceneObject& crown = root.AddChild("Crown", {0, CrownHeight, 0});
    SceneObject& crownModel = crown.AddChild("Model");
    Models::Attach(crownModel, "Models/Crown");
    crown.Add<Scripts::Game::Crown::CrownAnimator>(Scripts::Game::Crown::CrownAnimator::Settings{.model = crownModel});

    SceneObject& percentPanel = root.AddChild("Percent Panel", {0, LabelHeight, 0});
    WorldLabel& label = percentPanel.Add<WorldLabel>(
        WorldLabel::Style{.size = 0.42f, .maxWidth = 4, .firstLineColor = LevelColor, .outlineColor = Ink});

    SceneObject& directionPanel = root.AddChild("Direction Panel", {0, -0.4f, 1.4f});
    if (!isPlayer)
        directionPanel.Hide();

    EnemyController* enemy = isPlayer ? nullptr
                                      : &root.Add<EnemyController>(EnemyController::Settings{
                                            .wallLayer = {Layers::Wall},
                                            .obstacleLayer = {Layers::Obstacle},
                                            .bodyLayer = {Layers::Body},
                                            .groundLayer = {Layers::Ground},
                                        });
    root.Add<BodyController>(BodyController::Settings{.percentText = label,
                                                      .animationCurve = {.keys = {{0, 0}, {0.5f, 0.5f}, {1, 1}}},
                                                      .cloudsFx = {},
                                                      .targetForFood = target,
                                                      .headTrigger = headTrigger,
                                                      .headCollider = headCollider,
                                                      .foodTrigger = foodTrigger,
                                                      .playerSnakeCollider = solid,
                                                      .percentPanel = percentPanel,
                                                      .directionPanel = directionPanel,
                                                      .enemyController = enemy,
                                                      .crown = crown});
}

} // namespace

void RegisterSnakeTemplates() {
    std::set<std::string> skins;
    for (const std::string& path : Resources::List("Models/Snakes"))
        skins.insert(std::filesystem::path(path).parent_path().filename().string());
    for (const std::string& skin : skins) {
        const std::string models = "Models/Snakes/" + skin + "/";
        const std::string templates = "Snakes/" + skin + "/";
        Template::Register(templates + "Head", [models](SceneObject& object) { BuildHead(object, models + "Head"); });
        Template::Register(templates + "Body",
                           [models](SceneObject& object) { BuildSegment(object, models + "Body"); });
        Template::Register(templates + "Tail", [models](SceneObject& object) { BuildTail(object, models + "Tail"); });
    }
    Template::Register("Snakes/Player Snake", [](SceneObject& root) { BuildSnakeRoot(root, true); });
    Template::Register("Snakes/Enemy Snake", [](SceneObject& root) { BuildSnakeRoot(root, false); });
}

} // namespace Zorvek::Content
