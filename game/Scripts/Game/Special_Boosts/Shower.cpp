#include "game/Scripts/Game/Special_Boosts/Shower.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/VFXManager.h"

#include <vector>

namespace Zorvek::Scripts::Game::Special_Boosts {

namespace {
// How far along each world axis a copy may land, from how high the ground is looked for, and how far down.
constexpr float Spread = 2;
constexpr float ProbeHeight = 10;
constexpr float ProbeLength = 20;
// A landed copy lies this far above the ground.
constexpr float RestHeight = 0.25f;
} // namespace

void Shower(SceneObject& boost, const Template& pickup, int count, LayerMask groundLayer) {
    // Taken once: a second touch in the frame it was taken finds it on its way out.
    if (boost.IsDoomed())
        return;
    const Vector3 from = boost.Position();
    VFXManager::PlaySpecialBoostVFX(from);
    for (int index = 0; index < count; ++index) {
        const float a = Random::Range(-Spread, Spread);
        const float b = Random::Range(-Spread, Spread);
        const auto ground = Physics::Raycast(from + World::Right * a + World::Forward * b + World::Up * ProbeHeight,
                                             World::Down, ProbeLength, groundLayer);
        if (!ground) {
            Log::Error("Error?");
            continue;
        }
        SceneObject& copy = Instantiate(pickup, {.position = from, .rotation = NoRotation});
        copy.RotateAbout(World::Up, Random::Range(0.0f, 360.0f));
        std::vector<Ref<Collider>> colliders;
        for (Collider* collider : copy.GetAllInChildren<Collider>()) {
            collider->SetEnabled(false);
            colliders.emplace_back(*collider);
        }
        const float height = Random::Range(0.5f, 1.0f);
        const float seconds = Random::Range(0.4f, 0.5f);
        // Only a copy that has landed can be eaten.
        Tweens::Jump(copy, ground->point + World::Up * RestHeight, height, seconds)
            .SetEase(Ease::InOutSine)
            .OnComplete([colliders] {
                for (const Ref<Collider>& collider : colliders) {
                    if (Collider* landed = collider.Get())
                        landed->SetEnabled(true);
                }
            });
    }
    GameDataManager::SpecialBoostIsActive = false;
    boost.Destroy();
}

} // namespace Zorvek::Scripts::Game::Special_Boosts
