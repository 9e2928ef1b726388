// The weekly event's panels on the menu's canvas: the event screen with the prize, the time left, the task in hand
// and the standings; the popup that presents a prize won; and the big prize preview the two share.
#pragma once

#include "game/Scripts/UI/Event/EventPanel.h"
#include "game/Scripts/UI/Event/OpenEventSkinPanel.h"

namespace Zorvek::Content {

struct EventPanels {
    Required<Scripts::UI::Event::EventPanel> eventPanel;
    Required<Scripts::UI::Event::OpenEventSkinPanel> openEventSkinPanel;
};

// Builds both panels and the preview, hidden, under `canvas`, and binds their buttons.
EventPanels BuildEventPanels(SceneObject& canvas);

// Puts the event's time left and the badge of a completed task on the menu's event button.
void DressEventButton(SceneObject& eventButton, Label& daysText);

} // namespace Zorvek::Content
