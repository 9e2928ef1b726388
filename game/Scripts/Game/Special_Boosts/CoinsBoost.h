// The coin shower: throws 10 coins round it when the player takes it.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game::Special_Boosts {

class CoinsBoost : public Behaviour {
public:
    struct Settings {
        LayerMask groundLayer;
    };

    static constexpr int CoinCount = 10;

    explicit CoinsBoost(const Settings& settings) : groundLayer(settings.groundLayer) {}

    // The player took it.
    void Activate();

private:
    LayerMask groundLayer;
};

} // namespace Zorvek::Scripts::Game::Special_Boosts
