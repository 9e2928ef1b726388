// The menu's rating popup: five stars, a rate button that can be pressed once a star is chosen, and a close button.
// Closing counts as a skip; rating is remembered, and five stars also open the game's store page. Either way one
// analytics record tells the answer. When it opens by itself is the menu's to decide.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <string>
#include <vector>

namespace Zorvek::Scripts::UI {

class UIMenuManager;

class RateUsPopup final : public Behaviour {
public:
    struct Settings {
        // The lit star images, in star order.
        std::vector<Ref<SceneObject>> stars;
        Required<SceneObject> activeRateButton;
        // Shown until a star is chosen.
        Required<SceneObject> inactiveRateButton;
        // The snake that peeks over the popup and ducks away at five stars.
        Required<RectTransform> crockTailRoot;
        // The game's page in the store, opened after five stars.
        std::string storePage;
    };

    // Why the popup is shown, in its analytics record.
    static constexpr const char* ShowReason = "new_player";
    // The peeking snake's anchored place, and where five stars send it.
    static constexpr Vector2 CrockTailRest{184, 25};
    static constexpr Vector2 CrockTailAway{184, -300};
    static constexpr float CrockTailSeconds = 0.5f;
    // A chosen star swells to this and back, each this much after the one before.
    static constexpr float StarPopScale = 1.2f;
    static constexpr float StarPopSeconds = 0.05f;
    static constexpr float StarPopStagger = 0.05f;

    explicit RateUsPopup(const Settings& settings) : settings(settings) {}

    // The menu that opened the popup; its buttons come back when the popup closes.
    Ref<UIMenuManager> uiMenuManager;

    void SetData(UIMenuManager& menu);
    void LoadData();
    void OnStarButtonClick(int amount);
    void OnClosePopupButtonClick();
    void OnRateButtonClick();
    void ClosePopup();

    int StarsAmount() const { return starsAmount; }

private:
    Settings settings;
    int starsAmount = 0;
};

} // namespace Zorvek::Scripts::UI
