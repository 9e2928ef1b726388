// Something attached to a scene object: a collider, a renderer, a widget, a behaviour.
#pragma once

#include "engine/core/ObjectMemory.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Engine {

class SceneObject;

class Component : public Tracked, public InObjectMemory {
public:
    Component() = default;
    virtual ~Component() = default;

    // Not yet there while the component's constructor runs.
    SceneObject& Object() const { return *object; }
    // On an object: false only for a component made on its own, and inside its constructor.
    bool IsAttached() const { return object != nullptr; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    // Between OnEnable and OnDisable: enabled, on an object that is active.
    bool IsLive() const { return live; }
    // Rises with every component made; the engine calls components in this order.
    std::uint64_t BuildOrder() const { return buildOrder; }

protected:
    // Once, when the object is first active and all that is built with it is wired.
    virtual void OnCreate() {}
    // Inside the call that shows or hides the object or an ancestor, or that switches this component.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Only after an OnCreate. All that is destroyed along with the component is still there.
    virtual void OnDestroy() {}

    // After WatchMoves, OnMoved is called when the object's place in the world, last read, is out of date. It may
    // only take a note: the move is still under way.
    void WatchMoves();
    virtual void OnMoved() {}

private:
    friend class SceneObject;
    friend class Behaviour;

    bool CanCatchUp() const;
    void CreateIfDue();
    // Creates, enables or disables the component as its object and its own flag now call for.
    void CatchUpWithObject();
    // Disables it, and with `destroy` also destroys it, for an object on its way out.
    void TearDown(bool destroy);
    virtual void OnStateChanged() {}

    SceneObject* object = nullptr;
    std::uint64_t buildOrder = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;
};

} // namespace Engine
