// One row of the in-level ranking: a snake's name at its left and its level at its right. The name is shown as
// typed, never read as markup, since players choose it.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <string>

namespace Zorvek::Scripts::UI {

class PanelForLeaderBoard final : public Behaviour {
public:
    struct Settings {
        Required<Label> percentText;
        Required<Label> nameText;
    };

    explicit PanelForLeaderBoard(const Settings& settings);

    void SetData(std::string name, int level);

private:
    Required<Label> percentText;
    Required<Label> nameText;
};

} // namespace Zorvek::Scripts::UI
