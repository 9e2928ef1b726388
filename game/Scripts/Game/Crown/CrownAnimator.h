// The leader's crown bobs above the head, between 0 and 0.3 units up, about once every 1.6 s.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Crown {

class CrownAnimator : public Behaviour {
public:
    struct Settings {
        Required<SceneObject> model;
    };

    // Radians of the bob per second, and its height in world units.
    static constexpr float SPEED = 4;
    static constexpr float STRENGTH = 0.3f;

    explicit CrownAnimator(const Settings& settings) : _model(settings.model) {}

protected:
    void OnEnable() override { _time = 0; }
    void OnFrame() override;

private:
    Required<SceneObject> _model;
    float _time = 0;
};

} // namespace Zorvek::Scripts::Game::Crown
