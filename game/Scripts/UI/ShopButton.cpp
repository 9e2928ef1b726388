#include "game/Scripts/UI/ShopButton.h"

#include "engine/core/Log.h"
#include "game/Scripts/UI/SkinsShopManager.h"

namespace Zorvek::Scripts::UI {

void ShopButton::OnCreate() {
    SkinsShopManager::ChangeShopButtonsStateAction.Add(this, &ShopButton::ChangeShopButtonsState);
    if (auto* found = Object().Get<Engine::Button>())
        button = *found;
    else
        Log::Error("Error?");
}

void ShopButton::OnDestroy() {
    SkinsShopManager::ChangeShopButtonsStateAction.Remove(this, &ShopButton::ChangeShopButtonsState);
}

void ShopButton::ChangeShopButtonsState(bool enabled) {
    if (Engine::Button* shown = button.Get())
        shown->SetEnabled(enabled);
}

} // namespace Zorvek::Scripts::UI
