// The player's steering, on the player's snake root beside its body. For now it only sets the snake down on the
// ground and starts its body; touch steering and the sprint come with the in-level controls.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Snake {

class PlayerController : public Behaviour {
public:
    struct Settings {
        LayerMask groundLayer;
    };

    // The player sprints.
    static inline bool BoostIsActive = false;

    explicit PlayerController(const Settings& settings) : groundLayer(settings.groundLayer) {}

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    LayerMask groundLayer;
};

} // namespace Zorvek::Scripts::Game::Snake
