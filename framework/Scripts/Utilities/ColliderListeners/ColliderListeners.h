// Components that hand their object's contacts on to whoever subscribed, so that a parent can hear the contacts of a
// child's collider. A listener of the enter, stay or exit kind forwards only the callback of its kind.
#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Behaviour.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Utilities {

// Two solids that meet.
class CollisionEventListener : public Behaviour {
public:
    // The action may belong to another object, such as a parent; one that goes away before this
    // listener should unsubscribe first.
    void Subscribe(const Action<Collider&>& action) { CollisionAction.Add(action); }
    void Unsubscribe(const Action<Collider&>& action) { CollisionAction.Remove(action); }

protected:
    // Protected, so outsiders can add and remove actions while firing is left to the derived
    // listeners.
    Signal<Collider&> CollisionAction;
};

// Hears the start of a contact. A subscriber that also needs the end has to subscribe to a
// CollisionExitListener as well.
class CollisionEnterListener : public CollisionEventListener {
public:
    // Hands on the other collider but not the listener itself, so a parent that listens to several
    // children needs a separate action for each to tell them apart.
    void OnCollisionBegin(Collider& other) override { CollisionAction(other); }
};

class CollisionStayListener : public CollisionEventListener {
public:
    // Keeps no record of earlier contacts: each stay callback fires the signal again, so actions
    // here should bear being repeated.
    void OnCollisionStay(Collider& other) override { CollisionAction(other); }
};

class CollisionExitListener : public CollisionEventListener {
public:
    // Pairs with CollisionEnterListener when a subscriber counts contacts, one up at the start and
    // one down at the end.
    void OnCollisionEnd(Collider& other) override { CollisionAction(other); }
};

// A trigger and a collider that meet.
class TriggerEventListener : public Behaviour {
public:
    // Same calls as in CollisionEventListener, but the two classes share no base beyond Behaviour,
    // so code that holds one cannot take the other.
    void Subscribe(const Action<Collider&>& action) { TriggerAction.Add(action); }
    void Unsubscribe(const Action<Collider&>& action) { TriggerAction.Remove(action); }

protected:
    Signal<Collider&> TriggerAction;
};

class TriggerEnterListener : public TriggerEventListener {
public:
    // Trigger contacts come through the OnContact callbacks, solid ones through the OnCollision
    // callbacks; that choice is what sets the two families apart.
    void OnContactBegin(Collider& other) override { TriggerAction(other); }
};

class TriggerStayListener : public TriggerEventListener {
public:
    void OnContactStay(Collider& other) override { TriggerAction(other); }
};

class TriggerExitListener : public TriggerEventListener {
public:
    // Fires for the end of a trigger contact alone; the start is left to TriggerEnterListener.
    void OnContactEnd(Collider& other) override { TriggerAction(other); }
};

// The same in the plane.

class CollisionEventListener2D : public Behaviour, public Contacts2D {
public:
    // The action takes a CircleCollider2D, so one written for the Collider listeners above does
    // not fit here.
    void Subscribe(const Action<CircleCollider2D&>& action) { CollisionAction2D.Add(action); }
    void Unsubscribe(const Action<CircleCollider2D&>& action) { CollisionAction2D.Remove(action); }

protected:
    Signal<CircleCollider2D&> CollisionAction2D;
};

class CollisionEnterListener2D : public CollisionEventListener2D {
public:
    // The callbacks in the plane have names of their own, ending in 2D; overriding
    // OnCollisionBegin here would not hear them.
    void OnCollisionEnter2D(CircleCollider2D& other) override { CollisionAction2D(other); }
};

class CollisionStayListener2D : public CollisionEventListener2D {
public:
    void OnCollisionStay2D(CircleCollider2D& other) override { CollisionAction2D(other); }
};

class CollisionExitListener2D : public CollisionEventListener2D {
public:
    void OnCollisionExit2D(CircleCollider2D& other) override { CollisionAction2D(other); }
};

// Adds Contacts2D beside Behaviour, as CollisionEventListener2D does, and differs from it in the
// callbacks its derived listeners forward.
class TriggerEventListener2D : public Behaviour, public Contacts2D {
public:
    void Subscribe(const Action<CircleCollider2D&>& action) { TriggerAction2D.Add(action); }
    void Unsubscribe(const Action<CircleCollider2D&>& action) { TriggerAction2D.Remove(action); }

protected:
    // One signal for each listener object, so subscribing to one child's trigger does not bring in
    // another's contacts.
    Signal<CircleCollider2D&> TriggerAction2D;
};

class TriggerEnterListener2D : public TriggerEventListener2D {
public:
    void OnTriggerEnter2D(CircleCollider2D& other) override { TriggerAction2D(other); }
};

class TriggerStayListener2D : public TriggerEventListener2D {
public:
    void OnTriggerStay2D(CircleCollider2D& other) override { TriggerAction2D(other); }
};

class TriggerExitListener2D : public TriggerEventListener2D {
public:
    void OnTriggerExit2D(CircleCollider2D& other) override { TriggerAction2D(other); }
};

} // namespace Brantel::Scripts::Utilities
