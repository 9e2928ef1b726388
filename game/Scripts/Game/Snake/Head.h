// A skin's head: its model, whose material carries the snake's glow, and the jaw that snaps when the snake eats.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Snake {

class Head : public Component {
public:
    struct Settings {
        Required<MeshRenderer> headSkinnedMeshRenderer;
        // Turned open and shut about its hinge by SnapJaw.
        Ref<SceneObject> jaw;
        // Legs at the head, on skins that have them.
        Ref<MeshRenderer> legsSkinnedMeshRenderer;
    };

    explicit Head(const Settings& settings) : settings(settings) {}

    MeshRenderer& HeadSkinnedMeshRenderer() const { return *settings.headSkinnedMeshRenderer; }
    MeshRenderer* LegsSkinnedMeshRenderer() const { return settings.legsSkinnedMeshRenderer.Get(); }
    SceneObject* Jaw() const { return settings.jaw.Get(); }

    // The bite: the jaw drops open and snaps shut, about a fifth of a second in all. A new bite starts over.
    void SnapJaw();

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::Game::Snake
