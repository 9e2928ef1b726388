// The time the running weekly event has left, rewritten each frame: in a short form on the menu's event button, and
// in a rich-text form with dimmed captions on the event screen.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <string>

namespace Zorvek::Scripts::UI::Event {

class EventTimerPanel final : public Behaviour {
public:
    struct Settings {
        // Reads markup in the rich-text form.
        Required<Label> timer;
        bool isMainMenu = false;
    };

    // The captions of the rich-text form are the label's colour at this alpha.
    static constexpr float CaptionAlpha = 0.6f;

    explicit EventTimerPanel(const Settings& settings) : settings(settings) {}

    // "Days:03" while more than a day is left, else "05:04:03".
    static std::string ShortText(TimeSpan left);
    // Days, then hours and minutes, each after a caption in `caption`'s colour.
    static std::string RichText(TimeSpan left, Color caption);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Settings settings;
    Color color;
};

} // namespace Zorvek::Scripts::UI::Event
