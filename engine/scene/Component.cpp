/*
 * Takes a component through its life: created once, then live or not as its own flag and its
 * object call for, then torn down. Each step sets its flag before the guarded callback, so a call
 * that comes back in from the callback finds the new state and does not repeat the step.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

void Component::SetEnabled(bool enable) {
    if (enabled == enable)
        return;
    enabled = enable;
    CatchUpWithObject();
}

void Component::WatchMoves() {
    if (object->moveWatcher == this ||
        std::ranges::find(object->moreMoveWatchers, this) != object->moreMoveWatchers.end())
        return;
    if (!object->moveWatcher)
        object->moveWatcher = this;
    else
        object->moreMoveWatchers.push_back(this);
}

bool Component::CanCatchUp() const {
    return object && !object->IsDoomed() && !object->IsUnderConstruction();
}

void Component::CreateIfDue() {
    if (created || !CanCatchUp() || !object->IsActive())
        return;
    created = true;
    Log::Guarded(object->Name(), [this] { OnCreate(); });
}

void Component::CatchUpWithObject() {
    CreateIfDue();
    // Asked again because CreateIfDue may just have run OnCreate, which can doom the object; such
    // a component is not enabled any more.
    if (!CanCatchUp())
        return;
    const bool shouldBeLive = created && enabled && object->IsActive();
    if (shouldBeLive == live)
        return;
    live = shouldBeLive;
    Log::Guarded(object->Name(), [this] {
        if (live)
            OnEnable();
        else
            OnDisable();
    });
    OnStateChanged();
}

void Component::TearDown(bool destroy) {
    if (live) {
        live = false;
        Log::Guarded(object->Name(), [this] { OnDisable(); });
        OnStateChanged();
    }
    if (destroy && created) {
        created = false;
        Log::Guarded(object->Name(), [this] { OnDestroy(); });
    }
}

} // namespace Engine
