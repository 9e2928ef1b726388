/*
 * Compares the clock with the end time each frame; an index of -1 means no event runs.
 */
#include "game/Scripts/UI/Event/EventTimer.h"

#include "game/Scripts/Game/Data/EventManager.h"

namespace Zorvek::Scripts::UI::Event {

void EventTimer::OnFrame() {
    if (Game::EventManager::CurrentEventIndex != -1 && WallClock::Now() > Game::EventManager::EventEndTime)
        Game::EventManager::EventComplete();
}

} // namespace Zorvek::Scripts::UI::Event
