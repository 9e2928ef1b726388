/*
 * Writes a name and a level into the two labels its settings supply, replacing whatever the row
 * showed before.
 */
#include "game/Scripts/UI/PanelForLeaderBoard.h"

namespace Zorvek::Scripts::UI {

PanelForLeaderBoard::PanelForLeaderBoard(const Settings& settings)
    : percentText(settings.percentText), nameText(settings.nameText) {}

void PanelForLeaderBoard::SetData(std::string name, int level) {
    nameText->style.markup = false;
    nameText->SetText(std::move(name));
    percentText->SetText(std::to_string(level));
}

} // namespace Zorvek::Scripts::UI
