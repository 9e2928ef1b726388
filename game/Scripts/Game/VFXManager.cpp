/*
 * Puts the scene's effect in a static reference on creation, so that callers can play it without
 * holding the manager.
 */
#include "game/Scripts/Game/VFXManager.h"

#include "engine/core/Log.h"

namespace Zorvek::Scripts::Game {

void VFXManager::OnCreate() {
    SpecialBoostVFX = specialBoostVFX;
}

void VFXManager::PlaySpecialBoostVFX(Vector3 position) {
    ParticleSystem* effect = SpecialBoostVFX.Get();
    if (!effect) {
        Log::Error("Error?");
        return;
    }
    effect->Object().SetPosition(position);
    effect->Play();
}

} // namespace Zorvek::Scripts::Game
