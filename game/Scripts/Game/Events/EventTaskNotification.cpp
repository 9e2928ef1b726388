/*
 * Copies the EventManager flag for an unseen completed task onto the badge's visibility every
 * frame.
 */
#include "game/Scripts/Game/Events/EventTaskNotification.h"

#include "game/Scripts/Game/Data/EventManager.h"

namespace Zorvek::Scripts::Game::Events {

void EventTaskNotification::OnFrame() {
    settings.notification->SetShown(EventManager::CanShowNotification);
}

} // namespace Zorvek::Scripts::Game::Events
