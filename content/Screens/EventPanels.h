// The weekly event's panels on the menu's canvas: the event screen with the prize, the time left, the task in hand
// and the standings; and the popup that presents a prize won.
#pragma once

#include "game/Scripts/UI/Event/EventPanel.h"
#include "game/Scripts/UI/Event/OpenEventSkinPanel.h"
#include "game/Scripts/UI/PreviewSkinPanel.h"

namespace Zorvek::Content {

struct EventPanels {
    Required<Scripts::UI::Event::EventPanel> eventPanel;
    Required<Scripts::UI::Event::OpenEventSkinPanel> openEventSkinPanel;
};

// Builds both panels, hidden, under `canvas`, each with a picture of the shared skin preview, and binds their buttons.
EventPanels BuildEventPanels(SceneObject& canvas, const Scripts::UI::PreviewSkinPanel& preview);

// Puts the event's time left and the badge of a completed task on the menu's event button.
void DressEventButton(SceneObject& eventButton, Label& daysText);

} // namespace Zorvek::Content
