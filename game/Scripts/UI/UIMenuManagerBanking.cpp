// Banking the last level when the menu comes up: the coins fly into the balance, the tally is banked, the next island
// may open with its skin, and the rate-us prompt or a hint may follow; the weekly event's prize is shown here too.
#include "game/Scripts/UI/UIMenuManager.h"

namespace Zorvek::Scripts::UI {

// For now only the first menu of the process is marked as passed, so that later menus keep their layout; the coins,
// the tally, the opening of islands and the prompts are not banked here yet.
Routine UIMenuManager::CalculateProgress() {
    co_await NextFrame();
    isFirstStart = false;
}

void UIMenuManager::AnimationPreviewCoins() {}

void UIMenuManager::AnimationTextCoins(int) {}

void UIMenuManager::CheckAvailableRateUsPopup() {}

bool UIMenuManager::CheckUnlockLevelSkin() {
    return false;
}

void UIMenuManager::CheckEventRewardData() {}

} // namespace Zorvek::Scripts::UI
