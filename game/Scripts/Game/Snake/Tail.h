// A skin's tail: a tapering model that trails the last bone, with its collider on the same object, the legs of skins
// that paddle, and the sparks it gives off while the snake sprints.
#pragma once

#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Snake {

class EnemyController;

class Tail : public Component {
public:
    struct Settings {
        // Legs at the tail, on skins that have them: "isRun" paddles, "speed" sets the pace.
        Ref<Animator> legsAnimator;
        // Its object also carries the tail's collider, so a tag or a Bone put there is what contacts see.
        Required<MeshRenderer> tailMeshRenderer;
        Ref<MeshRenderer> legsSkinnedMeshRenderer;
        // An extra end piece.
        Ref<MeshRenderer> tailAssSkinnedMeshRenderer;
        // Played while the snake sprints.
        Required<Engine::ParticleSystem> particleSystem;
    };

    explicit Tail(const Settings& settings) : settings(settings) {}

    Animator* LegsAnimator() const { return settings.legsAnimator.Get(); }
    MeshRenderer& TailMeshRenderer() const { return *settings.tailMeshRenderer; }
    MeshRenderer* LegsSkinnedMeshRenderer() const { return settings.legsSkinnedMeshRenderer.Get(); }
    MeshRenderer* TailAssSkinnedMeshRenderer() const { return settings.tailAssSkinnedMeshRenderer.Get(); }
    Engine::ParticleSystem& ParticleSystem() const { return *settings.particleSystem; }

    // Makes the tail a rival's: the player's head kills that rival through it while the rainbow ball runs.
    void SetData(EnemyController& enemyController);

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::Game::Snake
