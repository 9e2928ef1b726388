/*
 * Makes the companion behaviour that the coroutine calls dereference; plain listeners and Publish
 * work without it.
 */
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"

#include "framework/Scripts/Systems/BrantelCore.h"

namespace Brantel::Scripts::Systems::PubSubSystem {

void PubSubManager::Initialize() {
    coroutinesManager = BrantelCore::InitializeManagerBehaviour<PubSubManagerBehaviour>();
}

} // namespace Brantel::Scripts::Systems::PubSubSystem
