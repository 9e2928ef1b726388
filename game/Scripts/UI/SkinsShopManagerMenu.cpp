#include "game/Scripts/UI/SkinsShopManager.h"
#include "game/Scripts/UI/UIMenuManager.h"

namespace Zorvek::Scripts::UI {

// The main menu shows its buttons again when the shop closes. A shop put up without a menu, as in a test's own
// scene, only hides.
void SkinsShopManager::ShowMenu() {
    if (Scripts::UI::UIMenuManager* menu = uiMenuManager.Get())
        menu->ShowUI();
}

// What the shop's badge on the menu pointed to has now been seen.
void SkinsShopManager::HideMenuShopBadge() {
    if (Scripts::UI::UIMenuManager* menu = uiMenuManager.Get())
        menu->CheckNotificationForShop(false);
}

} // namespace Zorvek::Scripts::UI
