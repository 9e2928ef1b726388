#include "content/Pickups/Pickups.h"

#include "content/Layers.h"
#include "engine/models/Models.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace Zorvek::Content::Pickups {

namespace {

// The middle of a model that stands on the ground, about a third of a unit tall.
constexpr Vector3 PickupCenter{0, 0.3f, 0};

void BuildPickup(SceneObject& pickup, const std::string& model) {
    pickup.SetLayer(Layers::Pickup);
    Models::Attach(pickup, model);
    pickup.Add<SphereCollider>(ColliderKind::Trigger, PickupRadius, PickupCenter);
}

} // namespace

void Register() {
    for (const std::string& model : Resources::List("Models/Foods")) {
        const std::string name = "Foods/" + Resources::NameIn(model);
        Template::Register(name, [model](SceneObject& food) { BuildPickup(food, model); });
        Template::Register(name + " Menu", [model](SceneObject& food) { Models::Attach(food, model); });
    }
    Template::Register("Pickups/Coin", [](SceneObject& coin) { BuildPickup(coin, "Models/Pickups/Coin"); });
    RegisterSpecialBoosts();
}

} // namespace Zorvek::Content::Pickups
