#include "content/Snakes/SnakeTemplates.h"

#include "content/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/models/Models.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "framework/Scripts/Systems/AudioSystem/CustomAudioPitchController.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Crown/CrownAnimator.h"
#include "game/Scripts/Game/Snake/Body.h"
#include "game/Scripts/Game/Snake/BodyController.h"
#include "game/Scripts/Game/Snake/EnemyController.h"
#include "game/Scripts/Game/Snake/Head.h"
#include "game/Scripts/Game/Snake/PlayerController.h"
#include "game/Scripts/Game/Snake/Tail.h"

#include <filesystem>
#include <set>

namespace Zorvek::Content {

namespace {

namespace Tags = Brantel::Scripts::Utilities::Tags;
using namespace Scripts::Game::Snake;
using Brantel::Scripts::Systems::AudioSystem::CustomAudioPitchController;

// The puff where a snake appears, shrinks or dies.
constexpr const char* CloudsTemplate = "Snakes/Clouds";
constexpr const char* SparksEffect = "Effects/Sprint Sparks";
// A skin with legs has these recipes beside its head and tail: "isRun" paddles them.
constexpr const char* HeadLegs = "Head Legs";
constexpr const char* TailLegs = "Tail Legs";
// Where the sparks rise: above the head and a segment's middle bone, and above the root of the tail.
constexpr Vector3 SparksAbove{0, 0.3f, 0};
constexpr Vector3 TailSparks{0, 0.3f, -0.3f};
constexpr int SparkBone = 2;
// The drool drips at the front of the mouth.
constexpr Vector3 DroolAt{0, -0.1f, 0.75f};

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
constexpr float DragArrowAhead = 0.5f;
// The tail's box, from the last bone back along most of the taper.
constexpr Vector3 TailBox{0.6f, 0.6f, 1.1f};

constexpr Color LevelColor = Color::Rgb(0xFFD93B);
constexpr Color Ink = Color::Rgb(0x23305C);

ParticleSystem& AddSparks(SceneObject& parent, Vector3 at) {
    return parent.AddChild("Sprint Sparks", at).Add<ParticleSystem>(SparksEffect);
}

// The legs of a skin that has them, as a child of the part: their renderer and their paddling animator.
std::pair<MeshRenderer*, Animator*> AddLegs(SceneObject& part, const std::string& folder, const char* name) {
    const std::string model = folder + name;
    if (!Resources::Exists(model))
        return {};
    SceneObject& legs = part.AddChild("Legs");
    MeshRenderer& renderer = Models::Attach(legs, model);
    // Little paddles beside the head: their shadows would be a few texels under the head's own, each a draw of its
    // own for every snake in sight.
    renderer.Material().castsShadow = false;
    return {&renderer, legs.Get<Animator>()};
}

void BuildHead(SceneObject& object, const std::string& folder) {
    MeshRenderer& renderer = Models::Attach(object, folder + "Head");
    const auto [legsRenderer, legsAnimator] = AddLegs(object, folder, HeadLegs);
    object.Add<Head>(Head::Settings{.headAnimator = object.Require<Animator>(),
                                    .legsAnimator = legsAnimator,
                                    .headSkinnedMeshRenderer = renderer,
                                    .legsSkinnedMeshRenderer = legsRenderer,
                                    .particleSystem = AddSparks(object, SparksAbove)});
}

void BuildSegment(SceneObject& object, const std::string& folder) {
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
    SkinnedMeshRenderer& renderer =
        object.Add<SkinnedMeshRenderer>(Models::LoadMesh(folder + "Body"), skinBones, BoneSpacing);
    object.Add<Body>(
        Body::Settings{.bones = {*bones[0], *bones[1], *bones[2], *bones[3], *bones[4]},
                       .bodyColliders = {*colliders[0], *colliders[1], *colliders[2], *colliders[3], *colliders[4]},
                       .skinnedMeshRenderer = renderer,
                       .particleSystem = AddSparks(*bones[SparkBone], SparksAbove)});
}

void BuildTail(SceneObject& object, const std::string& folder) {
    object.SetLayer(Layers::Body).SetTag(Tags::Body);
    MeshRenderer& renderer = Models::Attach(object, folder + "Tail");
    object.Add<BoxCollider>(ColliderKind::Trigger, TailBox, Vector3(0, 0, -TailBox.z / 2));
    const auto [legsRenderer, legsAnimator] = AddLegs(object, folder, TailLegs);
    object.Add<Tail>(Tail::Settings{.legsAnimator = legsAnimator,
                                    .tailMeshRenderer = renderer,
                                    .legsSkinnedMeshRenderer = legsRenderer,
                                    .particleSystem = AddSparks(object, TailSparks)});
}

// The player's eating sounds, on one source of the root: fruit rises in pitch over a quick run, coins a little.
std::pair<CustomAudioPitchController*, CustomAudioPitchController*> AddEatingSounds(SceneObject& root) {
    SceneObject& sounds = root.AddChild("Eating Sounds");
    AudioSource& source = sounds.Add<AudioSource>();
    auto& fruit = sounds.Add<CustomAudioPitchController>(CustomAudioPitchController::Authored{
        .audioSource = source,
        .audioClip = AudioClip::Load("Audio/FX/ZK_Eat_Fruit"),
        .volume = 0.8f,
        .startPitch = 1,
        .minPitch = 1,
        .maxPitch = 1.5f,
        .pitchIncrementStep = 0.05f,
        .pitchDecrementSpeed = 0.4f,
        .cooldown = 0.05f,
    });
    auto& coin = sounds.Add<CustomAudioPitchController>(CustomAudioPitchController::Authored{
        .audioSource = source,
        .audioClip = AudioClip::Load("Audio/FX/ZK_Eat_Coin"),
        .volume = 0.8f,
        .startPitch = 1,
        .minPitch = 1,
        .maxPitch = 1.25f,
        .pitchIncrementStep = 0.05f,
        .pitchDecrementSpeed = 0.4f,
        .cooldown = 0.05f,
    });
    return {&fruit, &coin};
}

// The root that the steering moves: the head's triggers and solid, the mouth, the crown, the label and the body.
void BuildSnakeRoot(SceneObject& root, bool isPlayer) {
    RigidBody& rigidBody = root.Add<RigidBody>();

    SceneObject& headTrigger = root.AddChild("Head Trigger", {0, 0, HeadTriggerAhead});
    headTrigger.SetLayer(isPlayer ? Layers::PlayerHeadTrigger : Layers::EnemyHeadTrigger)
        .SetTag(isPlayer ? Tags::PlayerHeadTrigger : Tags::EnemyHeadTrigger);
    headTrigger.Add<SphereCollider>(ColliderKind::Trigger, HeadTriggerRadius);

    SceneObject& headCollider = root.AddChild("Head Collider");
    headCollider.SetLayer(Layers::SolidHead);
    CapsuleCollider& solid = headCollider.Add<CapsuleCollider>(ColliderKind::Solid, SolidHeadRadius, SolidHeadHeight);

    SceneObject& foodTrigger = root.AddChild("Food Trigger", {0, 0, MouthAhead});
    foodTrigger.SetLayer(Layers::Mouth).SetTag(Tags::FoodTrigger);
    BoxCollider& mouth = foodTrigger.Add<BoxCollider>(ColliderKind::Trigger, MouthBox);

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
    // Out in front of the panel, so that the arrow swings round it clear of the head.
    SceneObject& dragArrow = directionPanel.AddChild("Direction Icon 1", {0, 0, DragArrowAhead});
    Models::Attach(dragArrow, "Models/Direction Arrow");
    dragArrow.Hide();
    SceneObject& secondIcon = directionPanel.AddChild("Direction Icon 2");
    secondIcon.Hide();
    if (!isPlayer)
        directionPanel.Hide();

    SceneObject& drool = root.AddChild("Drool", DroolAt);
    ParticleSystem& droolEffect = drool.Add<ParticleSystem>("Effects/Drool");
    const auto [fruitSound, coinSound] = AddEatingSounds(root);

    EnemyController* enemy = isPlayer ? nullptr
                                      : &root.Add<EnemyController>(EnemyController::Settings{
                                            .wallLayer = {Layers::Wall},
                                            .obstacleLayer = {Layers::Obstacle},
                                            .bodyLayer = {Layers::Body},
                                            .groundLayer = {Layers::Ground},
                                        });
    BodyController& body =
        root.Add<BodyController>(BodyController::Settings{.percentText = label,
                                                          .animationCurve = {.keys = {{0, 0}, {0.5f, 0.5f}, {1, 1}}},
                                                          .snakeDroolingParticles = {droolEffect},
                                                          .cloudsFx = Template(CloudsTemplate),
                                                          .targetForFood = target,
                                                          .headTrigger = headTrigger,
                                                          .headCollider = headCollider,
                                                          .foodTrigger = foodTrigger,
                                                          .playerSnakeCollider = solid,
                                                          .percentPanel = percentPanel,
                                                          .directionPanel = directionPanel,
                                                          .fruitPitchController = fruitSound,
                                                          .coinPitchController = coinSound,
                                                          .enemyController = enemy,
                                                          .crown = crown});
    if (!isPlayer)
        return;
    // The player's head under the ghost boost or the rainbow ball: as solid, but against walls alone.
    SceneObject& ghostHeadCollider = root.AddChild("Ghost Head Collider");
    ghostHeadCollider.SetLayer(Layers::GhostHead);
    ghostHeadCollider.Add<CapsuleCollider>(ColliderKind::Solid, SolidHeadRadius, SolidHeadHeight);
    root.Add<PlayerController>(PlayerController::Settings{.directionIconsTransform = directionPanel,
                                                          .directionIcon1 = dragArrow,
                                                          .directionIcon2 = secondIcon,
                                                          .obstacleLayer = {Layers::Obstacle},
                                                          .groundLayer = {Layers::Ground},
                                                          .wallLayer = {Layers::Wall},
                                                          .bodyController = body,
                                                          .rigidBody = rigidBody,
                                                          .boxColliderFoodTrigger = mouth,
                                                          .headColliderDefault = headCollider,
                                                          .headColliderForBoost = ghostHeadCollider});
}

} // namespace

void RegisterSnakeTemplates() {
    std::set<std::string> skins;
    for (const std::string& path : Resources::List("Models/Snakes"))
        skins.insert(std::filesystem::path(path).parent_path().filename().string());
    for (const std::string& skin : skins) {
        const std::string models = "Models/Snakes/" + skin + "/";
        const std::string templates = "Snakes/" + skin + "/";
        Template::Register(templates + "Head", [models](SceneObject& object) { BuildHead(object, models); });
        Template::Register(templates + "Body", [models](SceneObject& object) { BuildSegment(object, models); });
        Template::Register(templates + "Tail", [models](SceneObject& object) { BuildTail(object, models); });
    }
    Template::Register(CloudsTemplate, [](SceneObject& puff) { puff.Add<ParticleSystem>("Effects/Clouds"); });
    Template::Register("Snakes/Player Snake", [](SceneObject& root) { BuildSnakeRoot(root, true); });
    Template::Register("Snakes/Enemy Snake", [](SceneObject& root) { BuildSnakeRoot(root, false); });
}

} // namespace Zorvek::Content
