// The rating popup's layout: a cream panel over a shade, five stars, the rate button in its usable and greyed looks,
// a close button, and the player's snake peeking over the panel's top.
#pragma once

#include "game/Scripts/UI/RateUsPopup.h"

namespace Zorvek::Content {

// The game's page in the store, opened after five stars: a setting of the build, which each store's build sets to
// its own page.
constexpr const char* StorePage = "https://play.google.com/store/apps/details?id=com.zorvek.snake";

struct RateUsParts {
    // The popup, hidden, and the root that makes its entrance.
    Scripts::UI::RateUsPopup& popup;
    RectTransform& mainRoot;
};

// Lays the popup out under `canvas` and binds its buttons.
RateUsParts BuildRateUsPopup(SceneObject& canvas);

} // namespace Zorvek::Content
