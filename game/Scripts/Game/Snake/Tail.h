// A skin's tail: a tapering model that trails the last bone, with its collider on the same object.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Snake {

class EnemyController;

class Tail : public Component {
public:
    struct Settings {
        // Its object also carries the tail's collider, so a tag or a Bone put there is what contacts see.
        Required<MeshRenderer> tailMeshRenderer;
        Ref<MeshRenderer> legsSkinnedMeshRenderer;
        // An extra end piece.
        Ref<MeshRenderer> tailAssSkinnedMeshRenderer;
    };

    explicit Tail(const Settings& settings) : settings(settings) {}

    MeshRenderer& TailMeshRenderer() const { return *settings.tailMeshRenderer; }
    MeshRenderer* LegsSkinnedMeshRenderer() const { return settings.legsSkinnedMeshRenderer.Get(); }
    MeshRenderer* TailAssSkinnedMeshRenderer() const { return settings.tailAssSkinnedMeshRenderer.Get(); }

    // Makes the tail a rival's: the player's head kills that rival through it while the rainbow ball runs.
    void SetData(EnemyController& enemyController);

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::Game::Snake
