// The desktop's placeholder ad as the player sees it: an opaque card over everything that says it is a placeholder,
// with the play mark, a countdown, and a close button in the corner.
#pragma once

#include "engine/canvas/Graphics.h"
#include "platform/services/LocalAdCard.h"

namespace Zorvek {

class AdCardView final : public Engine::Behaviour {
public:
    // Builds the view of every card that is shown from now on.
    static void Register();

    explicit AdCardView(Engine::Services::LocalAdCard& card) : card(card) {}

    void OnFrame() override;

private:
    static void Build(Engine::Services::LocalAdCard& card);

    void OnCloseButtonClick();

    Engine::Ref<Engine::Services::LocalAdCard> card;
    Engine::Ref<Engine::Label> countdown;
};

} // namespace Zorvek
