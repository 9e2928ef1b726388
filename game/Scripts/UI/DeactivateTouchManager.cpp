/*
 * Points the static shield at the newest manager's object and releases it at once; the static
 * calls do nothing while Block is empty.
 */
#include "game/Scripts/UI/DeactivateTouchManager.h"

namespace Zorvek::Scripts::UI {

void DeactivateTouchManager::OnCreate() {
    Block = *block;
    ActivateTouch();
}

void DeactivateTouchManager::DeactivateTouch() {
    if (Block)
        Block->Show();
}

void DeactivateTouchManager::ActivateTouch() {
    if (Block)
        Block->Hide();
}

bool DeactivateTouchManager::IsBlocked() {
    return Block && Block->IsShown();
}

} // namespace Zorvek::Scripts::UI
