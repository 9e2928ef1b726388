// The rainbow ball's looks while it wanders: a spinning ball inside a pulsing glow that faces the camera, the glow
// and the sparkles round it blending through a cycle of colours, one second from each to the next. What it does to
// the player who takes it belongs to the player's snake.
#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::Game::Special_Boosts {

class RainbowBallBoost : public Behaviour {
public:
    struct Settings {
        Required<SceneObject> ball;
        Required<MeshRenderer> glow;
        Ref<ParticleSystem> particleSystemRenderer;
        // The cycle, two colours at least.
        std::vector<Color> colors;
    };

    explicit RainbowBallBoost(Settings settings);

    // For the player's snake, which stops the glow's pulse before it takes the ball.
    SceneObject& GlowTransform() const { return glow->Object(); }
    // What the glow shows now.
    Color CurrentColor() const { return glow->Material().color; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Routine ChangeColors();

    Required<SceneObject> ball;
    Required<MeshRenderer> glow;
    Ref<ParticleSystem> particleSystemRenderer;
    std::vector<Color> colors;
    Ref<SceneObject> cameraTransform;
};

} // namespace Zorvek::Scripts::Game::Special_Boosts
