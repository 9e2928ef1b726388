// One segment of a snake's body: five bones that the trail lays out, a box collider on each, the stretch of tube they
// bend, and the sparks it gives off while the snake sprints.
#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Zorvek.h"

#include <array>

namespace Zorvek::Scripts::Game::Snake {

class Body : public Component {
public:
    static constexpr int BoneCount = 5;

    struct Settings {
        // From the head side to the tail side.
        std::array<Required<SceneObject>, BoneCount> bones;
        // One per bone, in the same order; switched on as the segment joins a body.
        std::array<Required<BoxCollider>, BoneCount> bodyColliders;
        Required<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
        // Played while the snake sprints.
        Required<Engine::ParticleSystem> particleSystem;
    };

    explicit Body(const Settings& settings) : settings(settings) {}

    const std::array<Required<SceneObject>, BoneCount>& Bones() const { return settings.bones; }
    const std::array<Required<BoxCollider>, BoneCount>& BodyColliders() const { return settings.bodyColliders; }
    Engine::SkinnedMeshRenderer& SkinnedMeshRenderer() const { return *settings.skinnedMeshRenderer; }
    Engine::ParticleSystem& ParticleSystem() const { return *settings.particleSystem; }

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::Game::Snake
