// One progress row of the challenge popup: the challenge's icon, its progress over its target, and a bar that fills
// to the share done.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

class ChallengeObjectPreview final : public Behaviour {
public:
    struct Settings {
        Required<Image> image;
        Required<Label> countText;
        // Filled from the left by the share done.
        Required<Image> bar;
    };

    explicit ChallengeObjectPreview(const Settings& settings) : settings(settings) {}

    // Fills the row from the current challenge; the bar fills in after a moment.
    void SetData();

    // The share of the target the bar fills to: a target of 0 is met at once, so its bar is full.
    static float ShareDone(int done, int target);

private:
    Settings settings;
};

} // namespace Zorvek::Scripts::UI
