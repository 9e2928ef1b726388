// The rainbow ball on the island: taken, it lets the player's snake sprint through everything but walls for a while.
// For now only the part the player's snake touches: its glow, whose tweens die with the ball.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Special_Boosts {

class RainbowBallBoost : public Behaviour {
public:
    struct Settings {
        // The glow round the ball.
        Required<SceneObject> glow;
    };

    explicit RainbowBallBoost(const Settings& settings) : glow(settings.glow) {}

    SceneObject& GlowTransform() const { return *glow; }

private:
    Required<SceneObject> glow;
};

} // namespace Zorvek::Scripts::Game::Special_Boosts
