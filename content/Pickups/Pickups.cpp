/*
 * Registers the templates for what a snake can pick up and for the fruit shown in menus. Each food
 * model gives two templates, a pickup and a bare menu model, while the coin shares BuildPickup
 * with the fruit.
 */
#include "content/Pickups/Pickups.h"

#include "content/Layers.h"
#include "engine/models/Models.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/Scripts/Game/Coin.h"
#include "game/Scripts/Game/Food.h"

#include <stdexcept>

namespace Zorvek::Content::Pickups {

namespace {

// The middle of a model that stands on the ground, about a third of a unit tall.
constexpr Vector3 PickupCenter{0, 0.3f, 0};

void BuildPickup(SceneObject& pickup, const std::string& model) {
    pickup.SetLayer(Layers::Pickup);
    Models::Attach(pickup, model);
    // Centred 0.3 up with a radius of 0.45, the sphere dips 0.15 below the ground and ends at
    // 0.75.
    pickup.Add<SphereCollider>(ColliderKind::Trigger, PickupRadius, PickupCenter);
}

// A food's model is named after its type.
Scripts::Game::FoodType TypeOf(const std::string& model) {
    // Runs while registering, so a model that matches no food type throws there and not when a
    // fruit is first built.
    const std::string name = Resources::NameIn(model);
    if (const auto type = EnumNamed<Scripts::Game::FoodType>(name))
        return *type;
    throw std::runtime_error(model + ": no food is called " + name);
}

} // namespace

void Register() {
    for (const std::string& model : Resources::List("Models/Foods")) {
        const std::string name = "Foods/" + Resources::NameIn(model);
        const Scripts::Game::FoodType type = TypeOf(model);
        // Captures copies, since the builder outlives this turn of the loop.
        Template::Register(name, [model, type](SceneObject& food) {
            BuildPickup(food, model);
            food.Add<Scripts::Game::Food>(
                Scripts::Game::Food::Settings{.foodType = type, .layerMask = {Layers::Ground}});
        });
        // Has no trigger and no Food, so it is for show.
        Template::Register(name + " Menu", [model](SceneObject& food) { Models::Attach(food, model); });
    }
    Template::Register("Pickups/Coin", [](SceneObject& coin) {
        BuildPickup(coin, "Models/Pickups/Coin");
        coin.Add<Scripts::Game::Coin>();
    });
    RegisterSpecialBoosts();
}

} // namespace Zorvek::Content::Pickups
