// Put on each button of the skins shop, so that the shop can switch them all off while a roulette, a swipe or the
// coins' flight runs, and on again when it ends. The buttons stay in sight meanwhile; they only stop taking taps.
#pragma once

#include "engine/canvas/Controls.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

class ShopButton final : public Behaviour {
public:
    // Enables or disables the button component of this object.
    void ChangeShopButtonsState(bool enabled);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<Engine::Button> button;
};

} // namespace Zorvek::Scripts::UI
