// A skin's head: its model, whose material carries the snake's glow, the animator whose "isEating" clip snaps the jaw,
// the legs of skins that paddle, and the sparks it gives off while the snake sprints.
#pragma once

#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Snake {

class Head : public Component {
public:
    struct Settings {
        // The head model's clips: "isEating" snaps the jaw.
        Required<Animator> headAnimator;
        // Legs at the head, on skins that have them: "isRun" paddles, "speed" sets the pace.
        Ref<Animator> legsAnimator;
        Required<MeshRenderer> headSkinnedMeshRenderer;
        Ref<MeshRenderer> legsSkinnedMeshRenderer;
        // Played while the snake sprints.
        Required<Engine::ParticleSystem> particleSystem;
    };

    explicit Head(const Settings& settings) : settings(settings) {}

    Animator& HeadAnimator() const { return *settings.headAnimator; }
    Animator* LegsAnimator() const { return settings.legsAnimator.Get(); }
    MeshRenderer& HeadSkinnedMeshRenderer() const { return *settings.headSkinnedMeshRenderer; }
    MeshRenderer* LegsSkinnedMeshRenderer() const { return settings.legsSkinnedMeshRenderer.Get(); }
    Engine::ParticleSystem& ParticleSystem() const { return *settings.particleSystem; }

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::Game::Snake
