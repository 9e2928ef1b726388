// The three special boosts that wander an island: the rainbow ball, the fruit shower and the coin shower.
#include "content/Layers.h"
#include "content/Pickups/Pickups.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/models/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Special_Boosts/CoinsBoost.h"
#include "game/Scripts/Game/Special_Boosts/FruitsBoost.h"
#include "game/Scripts/Game/Special_Boosts/RainbowBallBoost.h"
#include "game/Scripts/Game/Special_Boosts/SpecialBoostMoveController.h"

namespace Zorvek::Content::Pickups {

namespace {

namespace Tags = Brantel::Scripts::Utilities::Tags;
using namespace Scripts::Game::Special_Boosts;

// The trigger the player's head takes a boost by: a little wider than the model.
constexpr float BoostRadius = 0.6f;

// The rainbow ball's colour cycle.
const std::vector<Color> RainbowColors = {Color::Rgb(0xFF4D4D), Color::Rgb(0xFFE03B), Color::Rgb(0x5FD84A),
                                          Color::Rgb(0x3DA8FF), Color::Rgb(0xC77BFF)};

// Puts on a boost object what the three kinds share: the layer, the tag of its own kind, a body, a
// round trigger and the controller that moves it. Each builder below calls this first, then adds
// its model and the script for its effect, so a change here reaches all three boosts.
void BuildWanderer(SceneObject& boost, const char* tag) {
    boost.SetLayer(Layers::SpecialBoost).SetTag(tag);
    boost.Add<RigidBody>();
    boost.Add<SphereCollider>(ColliderKind::Trigger, BoostRadius);
    // Walls and obstacles go in one mask and the ground in another, so that the controller can
    // test for them apart.
    boost.Add<SpecialBoostMoveController>(SpecialBoostMoveController::Settings{
        .layerMask = {Layers::Wall, Layers::Obstacle},
        .groundLayer = {Layers::Ground},
    });
}

void BuildRainbowBall(SceneObject& boost) {
    BuildWanderer(boost, Tags::RainbowBallBoost);
    SceneObject& ball = boost.AddChild("Ball");
    Models::Attach(ball, "Models/Pickups/Rainbow Ball");
    SceneObject& glowObject = boost.AddChild("Glow");
    MeshRenderer& glow = Models::Attach(glowObject, "Models/Pickups/Rainbow Glow");
    glow.Material().shading = Shading::Glow;
    // The glow is only a shine around the ball, so it must not throw a shadow beside the ball's
    // own.
    glow.Material().castsShadow = false;
    ParticleSystem& sparkles = boost.AddChild("Sparkles").Add<ParticleSystem>("Effects/Rainbow Sparkles");
    // The script is handed the ball, the glow's renderer and the sparkles, so those children have
    // to be built before it.
    boost.Add<RainbowBallBoost>(RainbowBallBoost::Settings{
        .ball = ball, .glow = glow, .particleSystemRenderer = sparkles, .colors = RainbowColors});
}

void BuildFruitsBoost(SceneObject& boost) {
    BuildWanderer(boost, Tags::FruitsBoost);
    Models::Attach(boost.AddChild("Model"), "Models/Pickups/Fruits Boost");
    // An empty point 0.2 below the boost's middle, with no model or collider. The fruit boost is
    // the only one of the three that is given such a target.
    SceneObject& target = boost.AddChild("Target", {0, -0.2f, 0});
    boost.Add<FruitsBoost>(FruitsBoost::Settings{.groundLayer = {Layers::Ground}, .target = target});
}

void BuildCoinsBoost(SceneObject& boost) {
    BuildWanderer(boost, Tags::CoinsBoost);
    Models::Attach(boost.AddChild("Model"), "Models/Pickups/Coins Boost");
    boost.Add<CoinsBoost>(CoinsBoost::Settings{.groundLayer = {Layers::Ground}});
}

} // namespace

// Passes on the builders under their template names without running them here. Whoever asks for a
// boost has to use the same name, letter for letter.
void RegisterSpecialBoosts() {
    Template::Register("Pickups/Rainbow Ball", BuildRainbowBall);
    Template::Register("Pickups/Fruits Boost", BuildFruitsBoost);
    Template::Register("Pickups/Coins Boost", BuildCoinsBoost);
}

} // namespace Zorvek::Content::Pickups
