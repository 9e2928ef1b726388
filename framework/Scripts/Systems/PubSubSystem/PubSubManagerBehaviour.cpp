#include "framework/Scripts/Systems/PubSubSystem/PubSubManagerBehaviour.h"

namespace Brantel::Scripts::Systems::PubSubSystem {

// Looks once a frame, the first time at once; a release sets the count to 0, which ends every wait for the type.
Routine PubSubManagerBehaviour::WaitForEvent(std::type_index type) {
    while (events[type] > 0)
        co_await NextFrame();
}

} // namespace Brantel::Scripts::Systems::PubSubSystem
