#include "game/Scripts/UI/UIGameManager.h"

namespace Zorvek::Scripts::UI {

// Only the screens are shown for now; the offer to revive, the bonus and Collect follow.

void UIGameManager::ShowLevelComplete() {
    settings.hud.hudScreen->Hide();
    settings.endScreens.levelCompleteScreen->Show();
}

void UIGameManager::ShowLevelFailed() {
    settings.hud.hudScreen->Hide();
    settings.endScreens.levelFailedScreen->Show();
}

void UIGameManager::UpdateBonusButtons() {}

void UIGameManager::OnYesButtonClick() {}
void UIGameManager::OnCollectButtonClick() {}
void UIGameManager::OnBonusButtonClick() {}
void UIGameManager::OnReviveButtonClick() {}
void UIGameManager::OnSkipButtonClick() {}

} // namespace Zorvek::Scripts::UI
