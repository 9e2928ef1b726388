#include "game/Scripts/UI/SkinsShopManager.h"

namespace Zorvek::Scripts::UI {

// The main menu hides its buttons while the shop is up and shows them again when it closes; until the shop has a
// menu to answer to, closing it only hides it.
void SkinsShopManager::ShowMenu() {}

void SkinsShopManager::HideMenuShopBadge() {}

} // namespace Zorvek::Scripts::UI
